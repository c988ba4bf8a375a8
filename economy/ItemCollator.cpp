/*
 * Works out badge numbers from the economy and progression systems. A caller passes a category
 * name or a button type to one of the two Test overloads, which picks the smaller tests that
 * belong to it and adds up their results. Some of these tests return real counts and others only 0
 * or 1, so a sum can mix both kinds. Four of them ask a function in the shared sources first and
 * turn to the owning system only when that function is empty.
 */
#include "economy/ItemCollator.h"

#include <algorithm>

#include "economy/BoostersSys.h"
#include "economy/CatalogSys.h"
#include "economy/CurrencySys.h"
#include "economy/InventorySys.h"
#include "economy/PurchasingSys.h"
#include "economy/ShopItemSys.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "progression/ChallengesSys.h"
#include "progression/GameEventSys.h"
#include "progression/IngotQuestSys.h"

ItemCollator::Sources ItemCollator::sources;

namespace {
// Has to stay below the definition of sources: statics of one file are initialized in order, so
// sources is already constructed when it is handed over here.
const ResetRegistry::Keep kept{"ItemCollator", ItemCollator::sources};

bool HasTag(const svc::backend::CatalogItem& item, const char* tag) {
    return std::find(item.Tags.begin(), item.Tags.end(), tag) != item.Tags.end();
}
}  // namespace

std::vector<std::string> ItemCollator::GetStringList() {
    return {"consumables", "collections", "events", "offers", "stamps", "boosts", "albums", "patterns"};
}

int ItemCollator::Test(const std::string& categoryName) {
    if (categoryName == "consumables") return TestConsumablesLocal() + TestInventoryItemsCache();
    // Both names give the same 0 or 1, so summing over every name in GetStringList counts the
    // stamps twice.
    if (categoryName == "collections" || categoryName == "stamps") return TestStamps();
    if (categoryName == "events") return TestChallenges() + TestGameEvents();
    if (categoryName == "boosts") return TestBoosts();
    if (categoryName == "patterns") return TestPatterns();
    return 0;  // "offers", "albums" and any other name
}

int ItemCollator::Test(StandardButtonType type) {
    switch (type) {
        case StandardButtonType::Shop: return TestShop();
        case StandardButtonType::BingoBox:
            // With 2 local consumables, 1 cached chest, a won event, 3 inactive challenges, a
            // daily offer and some stamps this gives 2 + 1 + 1 + 3 + 1 + 1 = 9.
            return TestConsumablesLocal() + TestInventoryItemsCache() + TestGameEvents() + TestChallenges() +
                   TestOffers() + TestStamps();
        case StandardButtonType::Home: return TestUnlocks() + TestPatterns();
        case StandardButtonType::Boosts: return TestBoosts();
        case StandardButtonType::Offers: return TestRealMoneyOffers();
        default: return 0;
    }
}

int ItemCollator::TestInventoryItemsCache() {
    if (!InventorySys::inventoryCache) return 0;
    int count = 0;
    for (const auto& instance : *InventorySys::inventoryCache) {
        if (instance.ItemClass == "scratchcard") ++count;
        if (instance.ItemClass == "scratchcard_premium") ++count;
        if (instance.ItemClass != "consumable") continue;
        const svc::backend::CatalogItem* item = CatalogSys::GetCatalogItem(instance.ItemId);
        if (!item) continue;
        // The two tags are tested separately, so an item that carries both adds 2.
        if (HasTag(*item, "chest")) ++count;
        if (HasTag(*item, "spinner")) ++count;
    }
    return count;
}

int ItemCollator::TestGameEvents() {
    if (sources.gameEvents) return sources.gameEvents();
    if (!GameEventSys::IsGameEventWithinPlayableTime()) return 0;
    // Updated before the state is read, so the switch below judges the new state; a function in
    // sources skips this update as well.
    GameEventSys::UpdateGameEventState();
    switch (GameEventSys::GetGameEvent().GetState()) {
        case GameEventState::Active_NotViewed:
        case GameEventState::Won:
        case GameEventState::Lost: return 1;
        default: return 0;
    }
}

int ItemCollator::TestBoosts() {
    const RemoteSettingsData2& tuning = RemoteSettings::Settings();
    // Either currency is enough, and holding exactly the cost counts as affordable.
    const bool canAfford = CurrencySys::GetCurrency(CurrencyType::Coins) >= tuning.boosts_costStandard ||
                           CurrencySys::GetCurrency(CurrencyType::Powerups) >= tuning.boosts_costPremium;
    if (!canAfford) return 0;
    // The stored flags, not refreshed: a badge must not change the save state.
    for (const auto& booster : BoostersSys::GetBoosters().list)
        if (booster.isActive) return 0;
    // Reached when a boost is affordable and no listed one is active, an empty list included; a
    // fixed value, not a number of boosts.
    return 9999;
}

int ItemCollator::TestUnlocks() { return GameVars::saveState.unlocks.newlyUnlockedIDs.Count(); }

int ItemCollator::TestConsumablesLocal() {
    return InventorySys::GetNumInventoryItemsOwnedByType(InventoryItemType::Consumable);
}

int ItemCollator::TestStamps() { return CurrencySys::GetCurrency(CurrencyType::StampCollection) > 0 ? 1 : 0; }

int ItemCollator::TestChallenges() { return ChallengesSys::GetNumChallengesInactive(); }

int ItemCollator::TestPatterns() {
    const bool over = sources.ingotWaitOver ? sources.ingotWaitOver() : IngotQuestSys::TestIfWaitIsOver();
    return over ? 1 : 0;
}

int ItemCollator::TestOffers() {
    const bool available = sources.dailyOffer ? sources.dailyOffer() : PurchasingSys::IsDailyOfferAvailable();
    return available ? 1 : 0;
}

int ItemCollator::TestShop() { return ShopItemSys::GetNumShopItemsAvailable() - ShopItemSys::GetNumShopItemsOwned(); }

int ItemCollator::TestRealMoneyOffers() {
    // Both offers running at once still give 1.
    const bool running = sources.realMoneyOffer
                             ? sources.realMoneyOffer()
                             : PurchasingSys::IsFirstTimeOfferActive() || PurchasingSys::IsSpecialOfferActive();
    return running ? 1 : 0;
}
