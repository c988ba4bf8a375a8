/*
 * Checks the numbers shown on menu badges: how many things wait for the player, asked by category
 * name or by button type. The fixture first brings the save, the balances and the tuning to a
 * state in which nothing waits, so each test adds its own causes and can expect exact counts.
 * Saved variables, cached inventory, catalog and the replaceable source callbacks are global,
 * which is why the tests write to them instead of passing arguments.
 */
#include <gtest/gtest.h>

#include "app/EconomyHooks.h"
#include "economy/BoostersSys.h"
#include "economy/ItemCollator.h"
#include "economy/ShopItemSys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/CurrencyHooks.h"
#include "foundation/ui/UI_StandardButtonInfoOverlay.h"
#include "platform/io/DateTime.h"
#include "progression/ChallengesSys.h"
#include "tests/economy/BackendEconomyTestWorld.h"

namespace {

class ItemCollatorTest : public BackendEconomyTestWorld {
protected:
    // The base set-up and the download run first, so that the values written after them are the
    // ones the tests start from.
    void SetUp() override {
        BackendEconomyTestWorld::SetUp();
        DownloadAll();
        // Nothing waits: no challenge to start, nothing affordable, no offer, the daily offer taken
        // today and the ingot quest's wait still running.
        for (auto& challenge : GameVars::saveState.timedChallenges) challenge.state = SingleTimedChallengeState::Active;
        CurrencySys::SetCurrencyLocal(CurrencyType::Coins, 0);
        CurrencySys::SetCurrencyLocal(CurrencyType::Powerups, 0);
        Tuning().firsttimeoffer_hours = 0;
        Tuning().specialoffer_hours = 0;
        // A daily offer last taken today is not available again until tomorrow, so it adds nothing
        // to the badges.
        GameVars::saveState.videoAdProgressiveReward.lastDayWatched = GameVars::GetServerAbsoluteDay();
        GameVars::saveState.ingotQuest.lastTime = GameVars::GetServerDateTimeNow().ToBinary();
    }
    // Fills the inventory cache with the given id and class pairs. Each instance gets 5 remaining
    // uses, so a count that added up uses would differ clearly from one that counts instances.
    static void Cache(std::initializer_list<std::pair<const char*, const char*>> instances) {
        std::vector<svc::backend::ItemInstance> list;
        for (const auto& [itemId, itemClass] : instances) {
            svc::backend::ItemInstance instance;
            instance.ItemId = itemId;
            instance.ItemClass = itemClass;
            instance.RemainingUses = 5;
            list.push_back(instance);
        }
        InventorySys::CacheInventoryResult(list);
    }
};

}  // namespace

TEST_F(ItemCollatorTest, NothingWaitingCountsNothing) {
    for (const auto& name : ItemCollator::GetStringList()) EXPECT_EQ(ItemCollator::Test(name), 0) << name;
    for (auto type : {StandardButtonType::Shop, StandardButtonType::BingoBox, StandardButtonType::Home,
                      StandardButtonType::Boosts, StandardButtonType::Offers, StandardButtonType::Play})
        EXPECT_EQ(ItemCollator::Test(type), 0) << ToString(type);
    EXPECT_EQ(ItemCollator::GetStringList().size(), 8u);
}

TEST_F(ItemCollatorTest, BackendItemsCountByClassAndCatalogTagsNotByUses) {
    Cache({{"scratchcard.standard", "scratchcard"},
           {"scratchcard.premium", "scratchcard_premium"},
           {"chest.gold", "consumable"},
           {"spinner.standard", "consumable"},
           {"no.such.item", "consumable"}});
    // Two instances match by item class and two by the tags of their catalog entries; the id that
    // the catalog lacks adds nothing. Adding up uses would give 20 instead of 4.
    EXPECT_EQ(ItemCollator::TestInventoryItemsCache(), 4);
    // A catalog item with both tags counts twice.
    for (auto& item : CatalogSys::catalogItems)
        if (item.ItemId == "chest.gold") item.Tags.push_back("spinner");
    // The four from before plus one for the chest's second tag. No local consumable is saved here,
    // so the category equals the cache count.
    EXPECT_EQ(ItemCollator::Test("consumables"), 5);
    InventorySys::inventoryCache.reset();
    EXPECT_EQ(ItemCollator::TestInventoryItemsCache(), 0);
}

TEST_F(ItemCollatorTest, CategoriesAndButtonsAddTheirPieces) {
    // One of everything: a local consumable, a cached chest, a stamp, an inactive challenge, an
    // unlock, and the pieces other subsystems own.
    InventoryItemDef local;
    local.uniqueIDString = "gift.local";
    InventoryItemDB::Get()->allInventoryItems.push_back(local);
    GameVars::saveState.inventoryItems.list.push_back("gift.local");
    Cache({{"chest.gold", "consumable"}});
    // A balance of 4 stamps adds just 1: the badge tells that stamps are waiting, not how many.
    CurrencySys::SetCurrencyLocal(CurrencyType::StampCollection, 4);
    GameVars::saveState.timedChallenges[0].state = SingleTimedChallengeState::Completed;
    GameVars::saveState.unlocks.newlyUnlockedIDs.list = {"a", "b"};
    ItemCollator::sources.gameEvents = [] { return 1; };
    ItemCollator::sources.ingotWaitOver = [] { return true; };
    ItemCollator::sources.dailyOffer = [] { return true; };
    ItemCollator::sources.realMoneyOffer = [] { return true; };

    const std::pair<const char*, int> categories[] = {
        {"consumables", 2}, {"collections", 1}, {"events", 2},   {"offers", 0},   {"stamps", 1},
        {"boosts", 0},      {"albums", 0},      {"patterns", 1}, {"anything", 0},
    };
    // An unknown name such as "anything" yields 0. The category "offers" also gives 0 although
    // both offer sources report true, while the Offers button gives 1 for the same state.
    for (const auto& [name, count] : categories) EXPECT_EQ(ItemCollator::Test(name), count) << name;
    // A button has its own sum, which need not equal the category of a similar name. Home comes to
    // 3, of which 2 are the newly unlocked ids.
    const std::pair<StandardButtonType, int> buttons[] = {
        {StandardButtonType::BingoBox, 2 + 1 + 1 + 1 + 1},  // consumables, event, challenge, offer, stamps
        {StandardButtonType::Home, 2 + 1},
        {StandardButtonType::Offers, 1},
        {StandardButtonType::Boosts, 0},
        {StandardButtonType::Shop, 0},
        {StandardButtonType::Settings, 0},
    };
    for (const auto& [type, count] : buttons) EXPECT_EQ(ItemCollator::Test(type), count) << ToString(type);
}

TEST_F(ItemCollatorTest, TheBoostsBadgeAsksForABoosterWhenOneIsAffordableAndNoneRuns) {
    Tuning().boosts_costStandard = 500;
    Tuning().boosts_costPremium = 5;
    EXPECT_EQ(ItemCollator::Test(StandardButtonType::Boosts), 0);
    CurrencySys::SetCurrencyLocal(CurrencyType::Powerups, 5);
    // Powerups exactly equal to the premium price of 5 already suffice. 9999 is a marker for the
    // badge, not a number of waiting things.
    EXPECT_EQ(ItemCollator::Test(StandardButtonType::Boosts), 9999);
    EXPECT_EQ(ItemCollator::Test("boosts"), 9999);
    BoostersSys::BuyBooster(BoosterType::CentreDaub, 60);
    EXPECT_EQ(ItemCollator::Test(StandardButtonType::Boosts), 0);
    // The stored flag counts, even after the booster's end: the badge refreshes nothing.
    eng::DeviceClock::Advance(eng::TimeSpan::FromSeconds(120));
    EXPECT_EQ(ItemCollator::TestBoosts(), 0);
    EXPECT_TRUE(BoostersSys::GetBoosterByType(BoosterType::CentreDaub, false)->isActive);
}

// The badge reads 0 both before and after the shop visit is recorded, so neither the unlocked
// items nor the recorded play count moves it.
TEST_F(ItemCollatorTest, TheShopBadgeStaysAtZeroWhateverHasUnlocked) {
    GameVars::saveState.progress.numGamesPlayed = 10;  // dauber_star and hat_party have unlocked
    EXPECT_EQ(ItemCollator::Test(StandardButtonType::Shop), 0);
    ShopItemSys::SetLastViewedShopNumPlays();
    EXPECT_EQ(ItemCollator::Test(StandardButtonType::Shop), 0);
}

TEST_F(ItemCollatorTest, TheGenericUIReadsBalancesAndBadgesThroughTheHooks) {
    EconomyHooks::Install();
    CurrencySys::SetCurrencyLocal(CurrencyType::Coins, 1234);
    EXPECT_EQ(CurrencyHooks::GetCurrency(CurrencyType::Coins), 1234);
    EXPECT_EQ(CurrencyHooks::GetCurrencySprite(CurrencyType::Coins),
              CurrencyDB::Get()->GetCurrencyDef(CurrencyType::Coins)->sprite);
    GameVars::saveState.unlocks.newlyUnlockedIDs.list = {"x"};
    EXPECT_EQ(UI_StandardButtonInfoOverlay::CountWaiting(StandardButtonType::Home), 1);
    CurrencySys::SetCurrencyLocal(CurrencyType::StampCollection, 1);
    EXPECT_EQ(UI_StandardButtonInfoOverlay::CountWaiting(std::string("stamps")), 1);
    // The hooks are static and would outlive this test. A failing EXPECT still lets the test run
    // on to these lines; an ASSERT above them could leave the hooks installed.
    CurrencyHooks::getCurrency = nullptr;
    CurrencyHooks::getCurrencySprite = nullptr;
    UI_StandardButtonInfoOverlay::waitingCountByButton = nullptr;
    UI_StandardButtonInfoOverlay::waitingCountByCategory = nullptr;
}
