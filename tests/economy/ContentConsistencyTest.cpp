// The economy's definitions and the local backend's seed describe one game: these tests keep the
// currencies, the catalog and every id that crosses between them in agreement.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "economy/BoostsDB.h"
#include "economy/CurrencyDB.h"
#include "economy/InventoryItemDB.h"
#include "economy/LootBoxDB.h"
#include "economy/PowerupsDB.h"
#include "economy/ShopItemDB.h"
#include "foundation/core/GlobalDatabase.h"
#include "platform/engine/Engine.h"
#include "progression/ChallengesDB.h"
#include "progression/CreaturesDB.h"
#include "progression/IngotQuestDB.h"
#include "progression/PictureAlbumDB.h"
#include "tests/economy/EconomyTestWorld.h"

namespace {

using json = nlohmann::json;

// Indexes the seed's catalog by item id and its currencies by code, so that each test can look up
// what the game's definitions refer to.
class ContentConsistencyTest : public EconomyTestWorld {
protected:
    void SetUp() override {
        EconomyTestWorld::SetUp();
        seed = svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can count on
        // a loaded seed.
        ASSERT_TRUE(seed.is_object());
        for (const auto& item : seed["catalog"]) catalog[item["ItemId"].get<std::string>()] = item;
        for (const auto& c : seed["currencies"]) seedCurrencies[c["code"].get<std::string>()] = c;
    }
    bool InCatalog(const std::string& id) const { return catalog.count(id) > 0; }
    static bool HasTag(const json& item, const std::string& tag) {
        // Tags are optional in a seed item. The check has to come first, because reading a missing
        // key from a const json object is undefined.
        if (!item.contains("Tags")) return false;
        for (const auto& t : item["Tags"])
            if (t == tag) return true;
        return false;
    }

    // Kept whole beside the two indexes, since the id test also reads its settings and title data.
    json seed;
    std::map<std::string, json> catalog;
    std::map<std::string, json> seedCurrencies;
};

}  // namespace

// Walks the enum and not the database, so a currency without a definition is found as well. Each
// currency is of one kind: a server currency has a backend code, while a local one has an empty
// backend code and a local code of its own.
TEST_F(ContentConsistencyTest, EveryCurrencyHasOneDefinitionAndTheBackendKnowsExactlyTheServerOnes) {
    const CurrencyDB* db = CurrencyDB::Get();
    ASSERT_NE(db, nullptr);
    std::set<std::string> serverCodes, localCodes;
    for (const auto& entry : KXEnumNames(CurrencyType{})) {
        if (entry.value == CurrencyType::None) continue;
        const CurrencyDef* def = db->GetCurrencyDef(entry.value);
        ASSERT_NE(def, nullptr) << entry.name;
        EXPECT_EQ(def->currencyType, entry.value) << entry.name;
        EXPECT_FALSE(def->displayName.empty()) << entry.name;
        if (def->IsServerCurrency()) {
            // The insert reports false for a code already in the set, which is how two currencies
            // sharing one code are caught.
            EXPECT_TRUE(serverCodes.insert(def->playfabCurrencyCode).second) << entry.name;
            // Has to stop the test before the next line: operator[] on the map would add an empty
            // entry for an unknown code and so distort the size comparison after the loop.
            ASSERT_TRUE(seedCurrencies.count(def->playfabCurrencyCode)) << entry.name << " has no backend currency";
            EXPECT_EQ(seedCurrencies[def->playfabCurrencyCode]["name"], def->displayName);
        } else {
            EXPECT_TRUE(def->playfabCurrencyCode.empty()) << entry.name;
            EXPECT_TRUE(localCodes.insert(def->localCurrencyCode).second) << entry.name;
        }
    }
    // Each server code was found in the seed and none occurred twice, so equal sizes mean that the
    // seed holds nothing more. Five codes in the game against six in the seed would fail here.
    EXPECT_EQ(serverCodes.size(), seedCurrencies.size()) << "the backend holds a currency the game does not know";
    // The five currencies the game spends through the backend.
    for (CurrencyType spent : {CurrencyType::Coins, CurrencyType::BingoTokens, CurrencyType::HighRoller,
                               CurrencyType::Powerups, CurrencyType::FunFairTokens})
        EXPECT_TRUE(db->GetCurrencyDef(spent)->IsServerCurrency()) << ToString(spent);

    // A full reset brings the balances back to what a new account starts with.
    const GlobalDatabase* global = GlobalDatabase::Get();
    ASSERT_NE(global, nullptr);
    const std::pair<CurrencyType, int> starts[] = {
        {CurrencyType::Coins, global->initialCoins},
        {CurrencyType::BingoTokens, global->initialBingoTokens},
        {CurrencyType::Powerups, global->initialPowerups},
        {CurrencyType::HighRoller, global->initialHighRollerTokens},
        {CurrencyType::FunFairTokens, global->initialFunFairTokens},
    };
    // The seed is searched by server code, which works because the loop above has checked that
    // these five are server currencies.
    for (const auto& [type, initial] : starts)
        EXPECT_EQ(seedCurrencies[db->GetCurrencyDef(type)->playfabCurrencyCode]["initial"], initial) << ToString(type);
}

// Unique ids and the consumable asset are required of every definition. Class and tags are
// compared just for server items, since a local item needs no catalog entry.
TEST_F(ContentConsistencyTest, ServerItemsAreCatalogItemsOfTheRightClassAndTags) {
    const InventoryItemDB* db = InventoryItemDB::Get();
    ASSERT_NE(db, nullptr);
    std::set<std::string> ids;
    for (const auto& def : db->allInventoryItems) {
        EXPECT_TRUE(ids.insert(def.uniqueIDString).second) << def.uniqueIDString << " twice";
        if (def.IsConsumable()) {
            ASSERT_TRUE(def.consumableAsset) << def.uniqueIDString << " has no consumable asset";
        }
        if (!def.isServerItem) continue;
        // Asserted before the lookup below, where operator[] would quietly insert an empty item
        // for an unknown id.
        ASSERT_TRUE(InCatalog(def.uniqueIDString)) << def.uniqueIDString << " is not in the backend catalog";
        const json& item = catalog[def.uniqueIDString];
        // Can be null for an item that is not a consumable, so each condition below tests it
        // first.
        const ConsumableItemDef* consumable = def.consumableAsset.Get();
        // What an item is gets decided by the game's own definition, its loot box or its open
        // link, and the catalog's class and tags are then held against that. IsSet tells whether a
        // loot box is named; the check inside tells whether it loads, so a wrong name fails
        // instead of making the chest pass as some other item.
        if (consumable && consumable->lootBoxDef.IsSet()) {
            // A chest: what the inventory counts and the chest screen opens.
            EXPECT_EQ(item["ItemClass"], "consumable") << def.uniqueIDString;
            EXPECT_TRUE(HasTag(item, "chest")) << def.uniqueIDString;
            EXPECT_TRUE(consumable->lootBoxDef) << def.uniqueIDString << ": its prize table does not load";
            EXPECT_EQ(consumable->ui_open_link, "scene_open_consumable") << def.uniqueIDString;
        }
        if (consumable && consumable->ui_open_link == "scene_scratchcards") {
            // Scratchcards come in two classes and either will do, unlike chests and spinners,
            // which share the class "consumable" and are told apart by their tag.
            const std::string cls = item["ItemClass"];
            EXPECT_TRUE(cls == "scratchcard" || cls == "scratchcard_premium") << def.uniqueIDString;
        }
        if (consumable && consumable->ui_open_link == "scene_wheel_of_fortune") {
            EXPECT_EQ(item["ItemClass"], "consumable") << def.uniqueIDString;
            EXPECT_TRUE(HasTag(item, "spinner")) << def.uniqueIDString;
        }
    }
}

TEST_F(ContentConsistencyTest, TheCatalogPricesAndBundlesNameKnownCurrenciesAndItems) {
    for (const auto& [id, item] : catalog) {
        // A price may be in RM, PlayFab's code for real money, which needs no currency in the
        // seed. The bundles below get no such exception, because an account cannot be granted real
        // money.
        if (item.contains("VirtualCurrencyPrices")) {
            for (const auto& [code, price] : item["VirtualCurrencyPrices"].items())
                EXPECT_TRUE(code == "RM" || seedCurrencies.count(code)) << id << " is priced in " << code;
        }
        // Leaves the item once its prices are checked, so the price check has to stay above this
        // line.
        if (!item.contains("Bundle")) continue;
        const json& bundle = item["Bundle"];
        if (bundle.contains("BundledItems")) {
            for (const auto& bundled : bundle["BundledItems"]) EXPECT_TRUE(InCatalog(bundled)) << id << ": " << bundled;
        }
        if (bundle.contains("BundledVirtualCurrencies")) {
            for (const auto& [code, amount] : bundle["BundledVirtualCurrencies"].items())
                EXPECT_TRUE(seedCurrencies.count(code)) << id << " bundles " << code;
        }
    }
    // What is on sale comes from the remote settings and not from the seed, so an item can vanish
    // from the catalog and still be offered. This comparison catches that.
    const ActiveCatalogDef& active = RemoteSettings::Settings().activeCatalog;
    for (const auto& id : active.items) EXPECT_TRUE(InCatalog(id)) << "on sale but not in the catalog: " << id;
    // An empty id means that no special offer is running, which is allowed.
    if (!active.activeSpecialOfferItemID.empty()) { EXPECT_TRUE(InCatalog(active.activeSpecialOfferItemID)); }
}

// Ids are first gathered from challenges, stamps, albums, quests, creatures, referrals and
// leaderboard prizes, and then looked up in one loop. A new source of item rewards needs just
// another push_back here.
TEST_F(ContentConsistencyTest, EveryItemIdThatCrossesSubsystemsHasADefinition) {
    const InventoryItemDB* items = InventoryItemDB::Get();
    ASSERT_NE(items, nullptr);
    std::vector<std::string> wanted;
    const ChallengesDB* challenges = ChallengesDB::Get();
    ASSERT_NE(challenges, nullptr);
    for (const auto* list : {&challenges->challenge_defs_short, &challenges->challenge_defs_medium,
                             &challenges->challenge_defs_long, &challenges->challenge_initialDefs})
        for (const auto& def : *list) wanted.push_back(def.rewardInventoryItem);
    wanted.push_back(RemoteSettings::Settings().stampCollectionDef.prize);
    wanted.push_back(GlobalDatabase::Get()->firstTimeAlbum);
    wanted.push_back(IngotQuestDB::Get()->prizeItemDef);
    wanted.push_back(CreaturesDB::Get()->perLevelInventoryItem);
    wanted.push_back(PictureAlbumDB::Get()->perNodeInventoryItem);
    for (const auto& album : PictureAlbumDB::Get()->albums) wanted.push_back(album.uniqueID);
    for (const auto& id : seed["settings"]["referrals"]["redeemerItems"]) wanted.push_back(id);
    for (const auto& id : seed["settings"]["referrals"]["referrerItems"]) wanted.push_back(id);
    // Dumping and parsing gives a separate copy of the same value. The seed must hold the prize
    // table as an object: JSON text inside a string would stay a string, and the key lookup below
    // would throw.
    json prizes = json::parse(seed["titleData"]["LeaderboardPrizeTableInfo"].dump());
    for (const auto& table : prizes["prizeTableDefs"])
        for (const auto& rank : table["ranks"]) wanted.push_back(rank["prizePlayfabID"]);
    for (const auto& id : wanted) EXPECT_NE(items->GetItemByUniqueID(id), nullptr) << id;

    const ShopItemDB* shop = ShopItemDB::Get();
    ASSERT_NE(shop, nullptr);
    const GlobalDatabase* global = GlobalDatabase::Get();
    const std::pair<const std::string*, ShopItemType> defaults[] = {
        {&global->defaultDauber, ShopItemType::Dauber},
        {&global->defaultBingoAnim, ShopItemType::BingoAnimation},
        {&global->defaultAvatar, ShopItemType::Avatar},
        {&global->defaultHat, ShopItemType::Hat},
    };
    // A default of the wrong kind would still be found by its id, so the type is compared as well.
    // It must not start locked, because a default is in use before the player has unlocked
    // anything.
    for (const auto& [id, type] : defaults) {
        const ShopItemDef* def = shop->GetItemByUniqueID(*id);
        ASSERT_NE(def, nullptr) << *id;
        EXPECT_EQ(def->type, type) << *id;
        EXPECT_FALSE(def->startLocked) << *id;
    }
    // Items sold for real money are looked up by realMoneyID, which is separate from the shop's
    // own uniqueIDString.
    for (const auto& def : shop->allShopItems)
        if (def.IsRealMoney()) { EXPECT_TRUE(InCatalog(def.realMoneyID)) << def.uniqueIDString; }
    for (const auto* shelf : {&shop->avatars1, &shop->avatars2, &shop->daubers1, &shop->daubers2, &shop->bingoanims1,
                              &shop->bingoanims2, &shop->hats1, &shop->hats2})
        for (const auto& id : *shelf) EXPECT_NE(shop->GetItemByUniqueID(id), nullptr) << id;
}

TEST_F(ContentConsistencyTest, PrizeTablesBoostsAndPowerupsLoadWhole) {
    // Cleared first, because the check after the loop takes the absence of a message as proof that
    // no prize was dropped.
    eng::Log::ClearRecent();
    const LootBoxDB* db = LootBoxDB::Get();
    ASSERT_NE(db, nullptr);
    std::set<std::string> ids;
    for (const auto& ref : db->lootBoxTypes) {
        const LootBoxTypeDef* table = ref.Get();
        ASSERT_NE(table, nullptr) << ref.name;
        EXPECT_TRUE(ids.insert(table->Data().id).second) << table->Data().id << " twice";
        EXPECT_FALSE(table->GetItems().empty()) << ref.name;
    }
    // A table that lost one of its prizes is still not empty, so the loop above would pass it. The
    // log is what gives the loss away.
    EXPECT_FALSE(eng::Log::Contains("Prize table")) << "a built-in prize item was dropped";

    const BoostsDB* boosts = BoostsDB::Get();
    ASSERT_NE(boosts, nullptr);
    for (BoosterType type :
         {BoosterType::TicketBonus, BoosterType::TokenBonus, BoosterType::BingoBonus, BoosterType::CentreDaub})
        EXPECT_NE(boosts->GetDefByType(type), nullptr) << static_cast<int>(type);
    const PowerupsDB* powerups = PowerupsDB::Get();
    ASSERT_NE(powerups, nullptr);
    // None marks the lack of a powerup and is left out; the other values of the enum each need a
    // definition.
    for (const auto& entry : KXEnumNames(PowerupType{}))
        if (entry.value != PowerupType::None) { EXPECT_NE(powerups->GetDefByType(entry.value), nullptr) << entry.name; }
    // Entries are checked whatever their weight, so even one with a weight of 0 must name a
    // defined powerup and can be given a chance later by a settings change alone.
    for (const auto* table :
         {&RemoteSettings::Settings().pw_chanceTable_Standard, &RemoteSettings::Settings().pw_chanceTable_Premium})
        for (const auto& chance : table->powerups) EXPECT_NE(powerups->GetDefByType(chance.powerupType), nullptr);
}
