/*
 * Exercises shop item ownership, selection, locking and database lookups through static functions
 * that share one saved game state. A test puts IDs or a games-played count into that state, calls
 * the shop functions, and reads the same state back. The order of the saved lists matters: it
 * decides which item counts as current when two of a kind are selected. Several cases use an ID
 * the database does not hold, to pin down that such an ID is tolerated.
 */
#include <gtest/gtest.h>

#include "economy/ItemCollator.h"
#include "economy/ShopItemDB.h"
#include "economy/ShopItemSys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "tests/economy/EconomyTestWorld.h"

namespace {

class ShopItemTest : public EconomyTestWorld {
protected:
    // Returned by reference, so clearing or erasing here changes the saved state that the shop
    // functions read next.
    static std::vector<std::string>& Owned() { return GameVars::saveState.ownedShopItems.list; }
    static std::vector<std::string>& Selected() { return GameVars::saveState.selectedShopItems.list; }
    static void Played(int games) { GameVars::saveState.progress.numGamesPlayed = games; }
};

}  // namespace

TEST_F(ShopItemTest, AFreshStateOwnsAndSelectsOneDefaultOfEachKind) {
    EXPECT_EQ(Owned(), (std::vector<std::string>{"dauber_classic", "bingoanim_classic", "avatar_classic", "hat_none"}));
    EXPECT_EQ(Selected(), Owned());
    // Nothing more is given while something of each kind is owned.
    ShopItemSys::SetShopItemOwned("avatar_cat");
    // Relies on the order asserted above. Four entries remain, and none of them is a dauber.
    Owned().erase(Owned().begin());  // the classic dauber
    ShopItemSys::SetDefaultShopItemsOwnedIfNothingOwned();
    // The dauber is the one kind left without an item, so its default is appended last. The avatar
    // kind already has two entries and gains none, which makes five in all.
    EXPECT_EQ(Owned().back(), "dauber_classic");
    EXPECT_EQ(ShopItemSys::GetNumShopItemsOwned(), 5);
    ShopItemSys::SetShopItemOwned("avatar_cat");
    EXPECT_EQ(ShopItemSys::GetNumShopItemsOwned(), 5) << "owned once";
}

TEST_F(ShopItemTest, SelectingWithUnselectOthersKeepsOnePerKind) {
    ShopItemSys::SetShopItemSelected("dauber_star", true, true);
    EXPECT_TRUE(ShopItemSys::IsShopItemSelected("dauber_star"));
    EXPECT_FALSE(ShopItemSys::IsShopItemSelected("dauber_classic"));
    EXPECT_TRUE(ShopItemSys::IsShopItemSelected("avatar_classic")) << "another kind is not touched";
    EXPECT_EQ(ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::Dauber)->uniqueIDString, "dauber_star");

    // Without unselectOthers two of a kind may be selected; the one selected first is the current one.
    ShopItemSys::SetShopItemSelected("avatar_cat", true, false);
    // avatar_classic has been selected since the fresh state, so it stands before avatar_cat in
    // the list.
    EXPECT_EQ(ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::Avatar)->uniqueIDString, "avatar_classic");
    ShopItemSys::SetShopItemSelected("avatar_classic", false, false);
    EXPECT_EQ(ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::Avatar)->uniqueIDString, "avatar_cat");

    // Nothing selected: the first of the kind in the database, owned or not.
    Selected().clear();
    // Leaves one ID that matches no definition, so the lookup has to pass over it before falling
    // back.
    Selected().push_back("no.such.item");
    EXPECT_EQ(ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::Hat)->uniqueIDString, "hat_none");
    // An unknown ID is not added a second time, and unselectOthers does not remove the entry
    // already there.
    ShopItemSys::SetShopItemSelected("no.such.item", true, true);
    EXPECT_EQ(Selected().size(), 1u);
}

TEST_F(ShopItemTest, ItemsUnlockByGamesPlayed) {
    const ShopItemDef* hat = ShopItemDB::Get()->GetItemByUniqueID("hat_party");
    ASSERT_TRUE(hat && hat->startLocked && hat->unlockAfter == 10);
    // The limit is inclusive: with unlockAfter 10, nine games leave the hat locked and the tenth
    // opens it.
    Played(9);
    EXPECT_TRUE(ShopItemSys::IsShopItemLocked("hat_party"));
    Played(10);
    EXPECT_FALSE(ShopItemSys::IsShopItemLocked(*hat));
    EXPECT_FALSE(ShopItemSys::IsShopItemLocked("avatar_cat"));
    // An unknown ID reads as not locked, so that answer does not prove that the item exists.
    EXPECT_FALSE(ShopItemSys::IsShopItemLocked("no.such.item"));
    EXPECT_EQ(hat->GetUnlockAfterForSort(), 10);
    // -1 compares below hat_party's 10, so the two differ as sort keys.
    EXPECT_EQ(ShopItemDB::Get()->GetItemByUniqueID("avatar_cat")->GetUnlockAfterForSort(), -1);
}

TEST_F(ShopItemTest, TheShopCountsTheOwnedItemsSoItsBadgeStaysAtZero) {
    // dauber_star unlocks after 5 games, hat_party after 10, bingoanim_fireworks after 15.
    const int owned = ShopItemSys::GetNumShopItemsOwned();
    struct Case {
        int lastViewed, played;
    };
    // From no unlock (0 to 4), through one (0 to 5) and two (0 to 12), to three (0 to 20). 5 to 12
    // passes only the hat's limit, and 12 to 12 passes none.
    for (const auto& c : {Case{0, 4}, Case{0, 5}, Case{0, 12}, Case{5, 12}, Case{12, 12}, Case{0, 20}}) {
        GameVars::saveState.lastViewedShopNumPlays = c.lastViewed;
        Played(c.played);
        EXPECT_EQ(ShopItemSys::GetNumShopItemsAvailable(), owned) << c.lastViewed << " -> " << c.played;
        EXPECT_EQ(ItemCollator::TestShop(), 0);
    }
    ShopItemSys::SetShopItemOwned("hat_party");
    EXPECT_EQ(ShopItemSys::GetNumShopItemsAvailable(), owned + 1);
    EXPECT_EQ(ItemCollator::TestShop(), 0);
    // The games played are still 20 from the last case, so that is the number stored as viewed.
    ShopItemSys::SetLastViewedShopNumPlays();
    EXPECT_EQ(GameVars::saveState.lastViewedShopNumPlays, 20);
}

TEST_F(ShopItemTest, TheDatabaseListsByKindQualityAndShelf) {
    const ShopItemDB* db = ShopItemDB::Get();
    auto premiumDaubers = db->GetItemList(ShopItemType::Dauber, ShopItemQuality::Premium);
    // Must stop the test on a wrong size, as the next line indexes the first element.
    ASSERT_EQ(premiumDaubers.size(), 1u);
    EXPECT_EQ(premiumDaubers[0]->uniqueIDString, "dauber_heart");
    EXPECT_EQ(db->GetItemList(ShopItemType::Dauber).size(), 3u);
    ASSERT_NE(db->GetItemCategories(ShopItemQuality::Premium), nullptr);
    EXPECT_EQ(db->GetItemCategories(ShopItemQuality::Premium)->titleName, "Premium");
    EXPECT_EQ(db->GetItemByUniqueID("dauber_star")->ToString(),
              "Dauber : Standard : 500 :  [U: 5]  Star Dauber (dauber_star)");
    EXPECT_EQ(db->GetItemByUniqueID("avatar_cat")->ToString(),
              "[U] Avatar : Standard : 50 :  [U: 0]  Cat (avatar_cat)");
}
