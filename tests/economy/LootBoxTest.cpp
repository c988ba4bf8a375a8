/*
 * Checks loot tables from chance to prize: whether an item is won, how large the win is, how wins
 * are summed up and named, and how tables are replaced by data from the server. Small builder
 * functions make items with neutral defaults, so a test states just the property it is about.
 * Random results are pinned by scripting the generator's next draws. The server tests pass JSON
 * text to the loot box database, whose tables are shared objects; a pointer to a table taken
 * beforehand therefore shows the effect of a replacement.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/LootBoxDB.h"
#include "economy/LootBoxItemRewardCollection.h"
#include "economy/LootBoxWinDef.h"
#include "backend/PlayfabLootbox.h"
#include "foundation/core/GlobalDatabase.h"
#include "platform/engine/Random.h"
#include "tests/economy/EconomyTestWorld.h"

namespace {

// By default the item has a 100 percent independent chance and a wheel weight of 0, so it is won
// on each independent draw but takes no place on the wheel.
LootBoxItemDef Coins(int amount, float chance = 100, int wheel = 0) {
    LootBoxItemDef item;
    item.type = LootBoxItemType::Currency;
    item.id = "coins";
    item.currencyType = CurrencyType::Coins;
    item.amount = amount;
    item.independentChancePercent = chance;
    item.spinnerPercentChance = wheel;
    return item;
}

// The fixed amount stays 0, so a win that ignored the range would show up as 0.
LootBoxItemDef Ranged(int x, int y) {
    LootBoxItemDef item = Coins(0);
    item.useRange = true;
    item.amtRange = {x, y};
    return item;
}

LootBoxItemDef Inventory(const std::string& id) {
    LootBoxItemDef item;
    item.type = LootBoxItemType::InventoryItem;
    item.id = "item";
    item.inventoryItemDefID = id;
    item.amount = 1;
    return item;
}

class LootBoxTest : public EconomyTestWorld {
protected:
    // The build of the test was made at this moment.
    static inline const eng::DateTime kBuild{2026, 1, 1, 0, 0, 0, eng::DateTimeKind::Utc};

    void SetUp() override {
        EconomyTestWorld::SetUp();
        // Server containers are compared with this stamp. Fixing it lets the tests place an upload
        // before, at or just after the build, whatever the real build time is.
        GlobalDatabase::Get()->buildBase_Android->lastBuildDateTimeStamp = kBuild.ToBinary();
    }

    static LootBoxTypeDef* SmallChest() { return LootBoxDB::Get()->GetLootBoxByID("chest_small"); }

    // Goes through real JSON text, so the tests cover parsing as well as the replacement itself.
    static std::string Container(eng::DateTime uploaded, const std::vector<LootBoxTypeDefInner>& inners) {
        PlayfabLootbox container;
        container.timeStamp = uploaded.ToBinary();
        container.inners = inners;
        return eng::json::ToJson(container);
    }
    static LootBoxTypeDefInner Inner(const std::string& id, std::vector<LootBoxItemDef> items) {
        return LootBoxTypeDefInner{id, "from the server", std::move(items)};
    }
};

}  // namespace

// The draw from 0 to 1 is scaled to 0 to 99.999 and the chance must be strictly greater. At 50
// percent a draw of 0.5 becomes 49.9995 and wins, while 0.51 becomes about 50.99 and loses. The
// upper limit makes 100 percent certain even at a draw of 1.0, and the strict comparison makes 0
// percent impossible even at 0.0.
TEST_F(LootBoxTest, IndependentChanceBeatsAUniformDrawUpTo99_999) {
    struct Case {
        float percent;
        float draw;
        bool won;
    };
    const Case cases[] = {
        {100, 1.0f, true}, {0, 0.0f, false},   {99.999f, 1.0f, false}, {99.999f, 0.999f, true},
        {50, 0.5f, true},  {50, 0.51f, false}, {-5, 0.0f, false},
    };
    for (const auto& c : cases) {
        eng::Random::Script({c.draw});
        EXPECT_EQ(Coins(1, c.percent).IndependentChance(), c.won) << c.percent << " against " << c.draw;
    }
}

TEST_F(LootBoxTest, WinAmountsAreFixedOrDrawnFromTheRangeAndRaisedByLevel) {
    Tuning().consumable_levelMultiplier = 0;
    // Both ends of the range can be won. A draw of exactly 1.0 must still give 3, the upper end,
    // and not step past it to 4.
    eng::Random::Script({0.0f, 0.5f, 0.99f, 1.0f});
    EXPECT_EQ(Ranged(1, 3).CreateWinDef(0).winAmount, 1);
    EXPECT_EQ(Ranged(1, 3).CreateWinDef(0).winAmount, 2);
    EXPECT_EQ(Ranged(1, 3).CreateWinDef(0).winAmount, 3);
    EXPECT_EQ(Ranged(1, 3).CreateWinDef(0).winAmount, 3);
    // A range of one value gives that value whatever is drawn.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Ranged(5, 5).CreateWinDef(0).winAmount, 5);

    struct Case {
        float multiplier;
        int level;
        int amount;
        int expected;
    };
    // The amount grows by multiplier times level and is rounded up: 10 at 0.5 and level 2 gains
    // 100 percent and becomes 20, while 1 at 0.25 and level 1 is 1.25 and becomes 2. Level 0
    // leaves the amount alone, and an amount of 0 stays 0.
    const Case cases[] = {{0.5f, 2, 10, 20}, {0.5f, 2, 7, 14}, {0.25f, 1, 1, 2}, {0.5f, 0, 7, 7}, {2.0f, 1, 0, 0}};
    for (const auto& c : cases) {
        Tuning().consumable_levelMultiplier = c.multiplier;
        LootBoxWinDef win = Coins(c.amount).CreateWinDef(c.level);
        EXPECT_EQ(win.winAmount, c.expected) << c.multiplier << " x " << c.level << " on " << c.amount;
        // The raise goes into the win alone; the item definition it carries keeps the amount from
        // the table.
        EXPECT_EQ(win.itemDef.amount, c.amount);
    }
    LootBoxWinDef win{Coins(10), 10};
    win.AddMultipler(0.25f);
    // 10 raised by a quarter is 12.5, rounded up to 13.
    EXPECT_EQ(win.winAmount, 13);
    win.winAmount = 2000000000;
    // Doubling would give 4000000000, which does not fit an int, so the result is held at the
    // largest int instead of wrapping round to a negative amount.
    win.AddMultipler(1);
    EXPECT_EQ(win.winAmount, 2147483647) << "stays inside the int range";
}

// Weights 3, 0 and 1 give a list of four entries: the first item at positions 0 to 2, the third at
// position 3 and the second nowhere. A uniform pick from the list then follows the weights. Items
// that all have weight 0 give an empty list, which a caller has to expect before picking.
TEST_F(LootBoxTest, TheWheelListRepeatsEachItemByItsWeight) {
    LootBoxTypeDef table;
    table.inner.items = {Coins(1, 100, 3), Coins(2, 100, 0), Coins(3, 100, 1)};
    auto wheel = table.GetSpinChanceItems();
    ASSERT_EQ(wheel.size(), 4u);
    EXPECT_EQ(wheel[0].amount, 1);
    EXPECT_EQ(wheel[2].amount, 1);
    EXPECT_EQ(wheel[3].amount, 3);
    table.inner.items = {Coins(1), Coins(2)};
    EXPECT_TRUE(table.GetSpinChanceItems().empty());
}

TEST_F(LootBoxTest, SummariesMergeByKeyAndNameWhatWasWon) {
    LootBoxItemRewardCollection collection;
    collection.Add(LootBoxWinDef{Coins(10), 10}.GetRewardResult());
    collection.Add(LootBoxWinDef{Coins(5), 5}.GetRewardResult());
    collection.Add(LootBoxWinDef{Inventory("chest.gold"), 3}.GetRewardResult());
    collection.Add(LootBoxWinDef{Inventory("no.such.item"), 1}.GetRewardResult());
    // Four wins make three entries, because the two coin wins share the key "currency.Coins" and
    // add up to 15.
    ASSERT_EQ(collection.items.size(), 3u);
    EXPECT_EQ(collection.items[0].type, "currency.Coins");
    EXPECT_EQ(collection.items[0].amount, 15);
    EXPECT_EQ(collection.items[1].type, "inventory.Gold Chest");
    // The inventory entry reports 0 although the win held 3; the currency entry above carries its
    // sum.
    EXPECT_EQ(collection.items[1].amount, 0);
    // An id without a definition still gets an entry, so a summary shows the win under a
    // placeholder name.
    EXPECT_EQ(collection.items[2].type, "inventory.undefined");

    LootBoxItemDef hat;
    hat.type = LootBoxItemType::ShopItem;
    hat.shopItemDefID = "hat_party";
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma in the initialiser would otherwise split the macro's argument.
    EXPECT_EQ((LootBoxWinDef{hat, 1}.GetRewardResult().type), "shopitem.Party Hat");
    EXPECT_EQ(hat.GetDisplayName(), "Party Hat");
    hat.shopItemDefID = "nothing";
    EXPECT_EQ(hat.GetDisplayName(), "UNDEFINED SHOP ITEM");
    EXPECT_EQ(Inventory("nothing").GetDisplayName(), "UNDEFINED INVENTORY ITEM");
    EXPECT_EQ(Coins(1).GetDisplayName(), "Coins");
    EXPECT_EQ(hat.GetColor(), eng::Color::white());
    EXPECT_EQ(Coins(1).GetColor(), CurrencyDB::Get()->GetCurrencyDef(CurrencyType::Coins)->color);
}

TEST_F(LootBoxTest, TheBalancingExportListsTheFirstPrizeOfEachCurrency) {
    LootBoxTypeDef table;
    table.inner.id = "t";
    table.inner.description = "test table";
    LootBoxItemDef tokens = Ranged(2, 5);
    tokens.currencyType = CurrencyType::BingoTokens;
    table.inner.items = {tokens, Coins(100), Coins(7), Inventory("chest.gold")};
    // Each currency has its own column, and the first prize of that currency fills it: Coins(100)
    // is written and Coins(7) is passed over. A ranged prize is written as "2-5", and a column
    // without a prize as 0.
    EXPECT_EQ(table.GetCSVLine(), "t,2-5,100,0,0,0,0,test table\n");
    // The count takes in all four items, including the second coin prize and the inventory item
    // that the export line leaves out.
    EXPECT_EQ(table.ToString(), "t : 4");
    EXPECT_EQ(Coins(100).ToString(), "Currency [Coins] : [100]");
    EXPECT_EQ(tokens.ToString(), "Currency [BingoTokens] : [2-5]");
}

TEST_F(LootBoxTest, TheServerContainerReplacesTablesOnlyWhenNewerThanTheBuild) {
    LootBoxTypeDef* chest = SmallChest();
    ASSERT_NE(chest, nullptr);
    const auto builtIn = chest->GetItems().size();
    const std::string replacement = Container(kBuild, {Inner("chest_small", {Coins(1)})});

    // The upload must be strictly later than the build; an equal time is refused, and one second
    // more is enough below.
    EXPECT_FALSE(LootBoxDB::ApplyServerContainer(replacement)) << "as old as the build";
    EXPECT_FALSE(LootBoxDB::ApplyServerContainer(Container(kBuild.AddDays(-3), {Inner("chest_small", {Coins(1)})})));
    EXPECT_EQ(chest->GetItems().size(), builtIn);

    const eng::DateTime later = kBuild.AddSeconds(1);
    EXPECT_TRUE(LootBoxDB::ApplyServerContainer(
        Container(later, {Inner("chest_small", {Coins(1)}), Inner("chest_small", {Coins(2), Coins(3)})})));
    ASSERT_EQ(chest->GetItems().size(), 2u) << "the later of two matches wins";
    EXPECT_EQ(chest->GetItems()[0].amount, 2);
    EXPECT_EQ(chest->Data().description, "from the server");
    // The replacement is kept beside the built-in contents. GetItems and Data read the replacement
    // once there is one, while inner still holds what the game shipped with.
    EXPECT_EQ(chest->inner.items.size(), builtIn) << "the built-in contents stay untouched";
    // A table that the container does not mention is logged, but the call as a whole still
    // succeeds.
    EXPECT_TRUE(eng::Log::Contains("Not Found LB chest_medium"));

    // The same container again still finds the table by its (unchanged) id.
    EXPECT_TRUE(LootBoxDB::ApplyServerContainer(Container(later, {Inner("chest_small", {Coins(9)})})));
    ASSERT_EQ(chest->GetItems().size(), 1u);
    EXPECT_EQ(chest->GetItems()[0].amount, 9);
}

TEST_F(LootBoxTest, BadContainersAndBadPrizesAreRefusedWithOneLineEach) {
    LootBoxTypeDef* chest = SmallChest();
    const auto builtIn = chest->GetItems().size();
    const eng::DateTime later = kBuild.AddDays(1);

    // Three ways to be unreadable: broken syntax, an array where an object is expected, and the
    // right keys with values of the wrong type.
    for (const char* text : {"{not json", "[1, 2]", R"({"timeStamp": "soon", "inners": 3})"}) {
        eng::Log::ClearRecent();
        EXPECT_FALSE(LootBoxDB::ApplyServerContainer(text)) << text;
        EXPECT_TRUE(eng::Log::Contains("Backend data LootBoxes is not")) << text;
    }

    LootBoxItemDef negative = Coins(-5);
    LootBoxItemDef upsideDown = Ranged(10, 2);
    LootBoxItemDef heavy = Coins(1, 100, LootBoxItemDef::kMaxWheelWeight + 1);
    LootBoxItemDef unknownCurrency = Coins(1);
    // The cast makes a value outside the named currencies, as a number read from server data could
    // be.
    unknownCurrency.currencyType = static_cast<CurrencyType>(77);
    const struct {
        LootBoxItemDef item;
        const char* logged;
    } bad[] = {
        {negative, "negative amount -5"},
        {upsideDown, "range 10-2"},
        {heavy, "wheel weight"},
        {unknownCurrency, "unknown currency 77"},
        {Inventory("no.such.item"), "unknown inventory item 'no.such.item'"},
    };
    for (const auto& b : bad) {
        eng::Log::ClearRecent();
        // One bad item refuses the whole replacement, even beside the valid Coins(1), so the table
        // never ends up with half of the server's list. The call still returns true, since the
        // container itself was readable and new enough; the refusal shows in the log.
        EXPECT_TRUE(LootBoxDB::ApplyServerContainer(Container(later, {Inner("chest_small", {Coins(1), b.item})})));
        EXPECT_EQ(chest->GetItems().size(), builtIn) << b.logged;
        EXPECT_TRUE(eng::Log::Contains("the replacement of 'chest_small' is refused")) << b.logged;
        EXPECT_TRUE(eng::Log::Contains(b.logged)) << b.logged;
        EXPECT_FALSE(eng::Log::Contains("Not Found LB chest_small")) << "it was found, and refused";
    }

    // A built-in table drops its bad items when read and keeps the rest.
    LootBoxTypeDef table;
    LootBoxTypeDefInner inner{"t", "", {Coins(3), negative, Coins(4)}};
    // Reading back the written table runs the item checks. Of the amounts 3, -5 and 4 the middle
    // one is dropped, which leaves 3 and 4 in their order.
    ASSERT_TRUE(eng::json::FromJson(table, eng::json::ToJson(LootBoxTypeDef{"", inner, std::nullopt})));
    ASSERT_EQ(table.GetItems().size(), 2u);
    EXPECT_EQ(table.GetItems()[1].amount, 4);
}

TEST_F(LootBoxTest, DrawsFromTheBuiltInTablesNeverFailOrLoop) {
    Tuning().consumable_levelMultiplier = 0.5f;
    for (const auto& ref : LootBoxDB::Get()->lootBoxTypes) {
        const LootBoxTypeDef* table = ref.Get();
        ASSERT_NE(table, nullptr);
        for (int round = 0; round < 50; ++round) {
            for (const auto& item : table->GetItems()) {
                if (!item.IndependentChance()) continue;
                LootBoxWinDef win = item.CreateWinDef(round % 3);
                EXPECT_GE(win.winAmount, 0) << ref.name;
                // Levels run through 0, 1 and 2. The range limits hold at level 0 alone, because
                // with a multiplier of 0.5 the levels 1 and 2 raise the drawn amount by 50 and 100
                // percent, which can pass the upper limit.
                if (item.useRange && round % 3 == 0) {
                    EXPECT_GE(win.winAmount, item.amtRange.x);
                    EXPECT_LE(win.winAmount, item.amtRange.y);
                }
            }
        }
    }
}
