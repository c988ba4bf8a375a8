/*
 * Runs the inventory, catalog and shop-ownership calls against a test backend and compares what
 * that backend holds with what the local cache and the save show. Server items go through
 * asynchronous requests, so a test starts a call, runs frames until the callback and then
 * compares. Local items are plain ids in the saved list and are handled within the call itself.
 * The cache, the catalog, the item definitions and the save are static state shared by these
 * calls, which is why the tests edit them directly to set up a case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/InventorySys.h"
#include "economy/ShopItemSys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "tests/economy/BackendEconomyTestWorld.h"

namespace {

class InventorySysTest : public BackendEconomyTestWorld {
protected:
    void SetUp() override {
        BackendEconomyTestWorld::SetUp();
        // The test bodies start from downloaded data: the catalog test, for one, expects the
        // catalog to be there without asking for it.
        DownloadAll();
    }
    // Awards through InventorySys and runs frames until its callback.
    void Award(const std::string& id, int amount) {
        bool done = false;
        InventorySys::AwardInventoryItems(id, amount, false, [&done] { done = true; });
        // A fatal assertion in a helper leaves only the helper, so after a timeout the test body
        // still goes on.
        ASSERT_TRUE(RunUntil([&] { return done; }, 30)) << id;
    }
    // Reads the backend and not the cache, and sums over instances, so the result is the same for
    // one stack of 2 and for two single units. An instance without a use count adds 0.
    int Uses(const std::string& itemId) {
        int uses = 0;
        for (const auto& instance : backend->Inventory(player))
            if (instance.ItemId == itemId) uses += instance.RemainingUses.value_or(0);
        return uses;
    }
    // A local consumable of the test.
    static void AddLocalItem(const std::string& id) {
        // isServerItem is not set here, unlike in the stray item further down, and the item then
        // lives in the saved list. The definition has to be in the shared database because the
        // calls look an item up by its id.
        InventoryItemDef def;
        def.uniqueIDString = id;
        def.consumableAsset = "Consumable_chest_small";
        InventoryItemDB::Get()->allInventoryItems.push_back(def);
    }
    // A reference to the live saved list, so a test can also plant an id in it.
    static std::vector<std::string>& LocalIds() { return GameVars::saveState.inventoryItems.list; }
};

}  // namespace

TEST_F(InventorySysTest, AServerGrantSendsTheIdOncePerUnitAndRefreshesTheCacheBeforeItCallsBack) {
    bool done = false;
    InventorySys::AwardInventoryItems("chest.bronze", 2, false, [&] {
        // Set before the assertion, because a failed ASSERT returns from the lambda and the wait
        // below would otherwise run to its limit.
        done = true;
        const auto* cached = InventorySys::GetPlayfabItemFromInventoryCacheItemID("chest.bronze");
        ASSERT_NE(cached, nullptr) << "the cache shows the grant when the callback runs";
        EXPECT_EQ(cached->RemainingUses, 2);
    });
    // No frame has run since the call, so the grant is still unanswered and the cache can't show
    // it.
    EXPECT_EQ(InventorySys::GetPlayfabItemFromInventoryCacheItemID("chest.bronze"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));
    EXPECT_EQ(Uses("chest.bronze"), 2) << "one GrantItems with a repeated id grants two units";

    Award("chest.bronze", 0);  // an empty grant still reports
    EXPECT_EQ(Uses("chest.bronze"), 2);
}

TEST_F(InventorySysTest, ChestsAreTheConsumablesWhoseCatalogItemCarriesTheChestTag) {
    Award("chest_small", 1);
    Award("chest.gold", 3);
    Award("scratchcard.standard", 5);
    Award("spinner.standard", 1);
    auto chests = InventorySys::GetCachedConsumableChestInventoryItems();
    // Two instances match, the small chest and the gold stack. The scratch cards and the spinner
    // are held too but are no chests.
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(InventorySys::GetNumCachedConsumableInventoryItemsIncludingStacked(), 4) << "a stack of 3 counts 3";
    // Also 4, but for another reason: this counts instances, one for each of the four awards, and
    // takes a stack as one. The count above is 1 small chest plus 3 gold ones.
    EXPECT_EQ(InventorySys::GetNumCachedInventoryItems(), 4);

    // A class that is not exactly "consumable", or a catalog item without the tag, is no chest.
    InventorySys::inventoryCache->at(0).ItemClass = "Consumable";
    // The two chests drop out by different rules: gold loses its catalog item here, while the
    // small chest, first in the cache, was given a class that differs only in its capital letter.
    // The class comparison is therefore case-sensitive.
    CatalogSys::catalogItems.erase(std::remove_if(CatalogSys::catalogItems.begin(), CatalogSys::catalogItems.end(),
                                                  [](const auto& item) { return item.ItemId == "chest.gold"; }),
                                   CatalogSys::catalogItems.end());
    EXPECT_TRUE(InventorySys::GetCachedConsumableChestInventoryItems().empty());

    // Having no cache at all is a valid state: the counts give 0 and a lookup gives null.
    InventorySys::inventoryCache.reset();
    EXPECT_EQ(InventorySys::GetNumCachedInventoryItems(), 0);
    EXPECT_EQ(InventorySys::GetNumCachedConsumableInventoryItemsIncludingStacked(), 0);
    EXPECT_EQ(InventorySys::GetPlayfabItemFromInventoryCacheItemInstanceID("anything"), nullptr);
}

TEST_F(InventorySysTest, ConsumingAUsedUpOrUnknownItemIsRefusedAndChangesNothing) {
    Award("chest.silver", 1);
    // A copy, because a reference would follow any change to the cache and the comparison below
    // would prove nothing.
    const auto cacheBefore = *InventorySys::inventoryCache;
    int successes = 0;
    std::vector<svc::backend::Error> errors;
    auto consume = [&](const std::string& id) {
        InventorySys::ConsumeInventoryItem(
            id, [&](const svc::backend::ConsumeItemResult&) { ++successes; },
            [&](const svc::backend::Error& e) { errors.push_back(e); });
        Settle();
    };
    consume("chest.silver");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Uses("chest.silver"), 0);
    // The used-up instance therefore stays in the cache, and the second consume finds it there and
    // gets as far as the backend.
    EXPECT_EQ(InventorySys::inventoryCache->size(), cacheBefore.size()) << "the cache waits for the next download";

    consume("chest.silver");  // the cached instance is used up on the backend
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].error, svc::backend::ErrorCode::Success);

    consume("no.such.item");  // no definition: an empty error, nothing sent
    consume("chest.gold");    // defined, but nothing cached
    // Three refusals give exactly three errors and the one success stays one, so no call reports
    // twice or both ways.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[1].errorMessage, "");
    EXPECT_EQ(errors[2].errorMessage, "");
    EXPECT_EQ(successes, 1);
}

TEST_F(InventorySysTest, LocalItemsAreSavedIdsOnePerUnit) {
    AddLocalItem("gift.local");
    int calls = 0;
    // Only the first call adds to the list, three entries of the same id. An amount of 0 and an
    // unknown id add nothing but still call back, so a caller may wait on the callback in these
    // cases too.
    InventorySys::AwardInventoryItems("gift.local", 3, true, [&] { ++calls; });
    InventorySys::AwardInventoryItems("gift.local", 0, false, [&] { ++calls; });
    InventorySys::AwardInventoryItems("no.such.item", 2, false, [&] { ++calls; });
    EXPECT_EQ(calls, 3) << "every callback at once";
    EXPECT_EQ(std::count(LocalIds().begin(), LocalIds().end(), "gift.local"), 3);
    EXPECT_EQ(InventorySys::GetNumInventoryItemsOwnedByType(InventoryItemType::Consumable), 3);
    // An id without a definition has no type to count by, so the list now has four entries but the
    // count stays 3.
    LocalIds().push_back("forgotten.item");
    EXPECT_EQ(InventorySys::GetNumInventoryItemsOwnedByType(InventoryItemType::Consumable), 3);

    bool called = false;
    InventorySys::ConsumeInventoryItem(
        "gift.local", [&](const auto&) { called = true; }, [&](const auto&) { called = true; });
    // One consume removes one entry and not every entry with that id: 3 becomes 2, with no frame
    // run in between.
    EXPECT_EQ(std::count(LocalIds().begin(), LocalIds().end(), "gift.local"), 2);
    EXPECT_FALSE(called) << "a local consume calls back neither way";
    // Nothing in flight shows that the local awards and the consume sent no request.
    EXPECT_EQ(svc::backend::Client::Default().InFlight(), 0);
}

TEST_F(InventorySysTest, TheBackendRefusesAGrantOfAnItemOutsideTheCatalog) {
    InventoryItemDef stray;
    // The flag sends the award to the backend even though the catalog lacks the item, so the
    // refusal comes from there.
    stray.isServerItem = true;
    stray.uniqueIDString = "not.in.catalog";
    InventoryItemDB::Get()->allInventoryItems.push_back(stray);
    const auto before = backend->Inventory(player).size();
    // The helper waits for the callback, so this also checks that a refused grant still reports.
    Award("not.in.catalog", 1);
    EXPECT_EQ(backend->Inventory(player).size(), before);
    EXPECT_TRUE(eng::Log::Contains("Unknown item not.in.catalog"));
}

TEST_F(InventorySysTest, ARealMoneyShopItemIsOwnedWhileTheInventoryHoldsIt) {
    EXPECT_FALSE(ShopItemSys::IsShopItemOwned("avatar_crown"));
    GameVars::saveState.ownedShopItems.list.push_back("avatar_crown");
    EXPECT_FALSE(ShopItemSys::IsShopItemOwned("avatar_crown")) << "the saved list does not count for it";
    // The grant changes only the backend. Ownership is read from downloaded data, so the download
    // has to follow before the item counts as owned.
    backend->GrantItem(player, "shopitem.avatar.crown");
    DownloadAll();
    EXPECT_TRUE(ShopItemSys::IsShopItemOwned("avatar_crown"));
    // Owned although this test neither grants nor saves it, unlike dauber_star below.
    EXPECT_TRUE(ShopItemSys::IsShopItemOwned("dauber_classic"));
    EXPECT_FALSE(ShopItemSys::IsShopItemOwned("dauber_star"));
    EXPECT_FALSE(ShopItemSys::IsShopItemOwned("no.such.item"));
}

TEST_F(InventorySysTest, TheCatalogIsDownloadedOnlyWhenMissing) {
    ASSERT_TRUE(CatalogSys::IsCatalogAvailable());
    EXPECT_TRUE(CatalogSys::CatalogItemExists("chest.gold"));
    bool done = false;
    // With the catalog present the callback runs inside the call, so no frame is needed before the
    // check.
    CatalogSys::DownloadCatalogIfNeeded([&] { done = true; });
    EXPECT_TRUE(done) << "at once when there";
    EXPECT_TRUE(CatalogSys::IsInActiveCatalog("currency.coins.1"));
    EXPECT_FALSE(CatalogSys::IsInActiveCatalog("chest.gold")) << "in the catalog but not on sale";
    EXPECT_EQ(CatalogSys::GetActiveSpecialOfferID(), "currency.multioffer.1");

    // The catalog has to be cleared first, or the call would return at once and never meet the
    // fault.
    CatalogSys::ClearCatalog();
    backend->InjectFault("GetCatalogItems", Fault::ConnectionLost());
    done = false;
    CatalogSys::DownloadCatalogIfNeeded([&] { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; }, 10)) << "a failed download still calls back";
    // The callback means that the attempt is over, not that a catalog is there; a caller has to
    // check for it.
    EXPECT_FALSE(CatalogSys::IsCatalogAvailable());
}
