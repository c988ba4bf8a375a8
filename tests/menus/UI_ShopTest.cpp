/*
 * Opens the shop with chosen saved state and checks what it lists: the order and rows of items,
 * the tab shown, the default items, lock texts and live previews. The saved state is both input
 * and output here, because opening reads the tab and the play count and then writes back the tab
 * it really shows and the count at this visit. Tests that open the shop repeatedly go through the
 * main hub in between, so each round builds it anew.
 */
#include "menus/UI_Shop.h"

#include <gtest/gtest.h>

#include "economy/ShopItemDB.h"
#include "foundation/anim/StandardAnimationLooper.h"
#include "menus/BingoAnimationInShopPrefab.h"
#include "platform/engine/Log.h"
#include "economy/ShopItemSys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "tests/menus/ShopTestWorld.h"

namespace {

using Rows = std::vector<std::string>;

class ShopTest : public ShopTestWorld {};

ShopItemDef Dauber(const std::string& id, ShopItemQuality quality, int price) {
    ShopItemDef def;
    def.uniqueIDString = id;
    def.displayName = id;
    def.SetTypes(ShopItemType::Dauber, quality, CurrencyType::Coins);
    def.price = price;
    return def;
}

TEST_F(ShopTest, EachQualityIsSortedByPriceUnderItsTitlePremiumFirst) {
    ShopItemDB db = *ShopItemDB::Get();
    // The prices are out of order on purpose, and two Standard items share the price 5 to show
    // what happens on a tie.
    db.allShopItems = {Dauber("p50", ShopItemQuality::Premium, 50), Dauber("p10", ShopItemQuality::Premium, 10),
                       Dauber("s5a", ShopItemQuality::Standard, 5), Dauber("s20", ShopItemQuality::Standard, 20),
                       Dauber("s5b", ShopItemQuality::Standard, 5), Dauber("s15", ShopItemQuality::Standard, 15)};
    ShopItemDB::Provide(db);
    OpenShop();
    // Rows hold two items. Standard sorts to 5, 5, 15, 20 and so fills two rows, with s5a still
    // ahead of s5b as in the database.
    EXPECT_EQ(Listing(), (Rows{"title:Premium", "p10,p50", "title:Standard", "s5a,s5b", "s15,s20"}));
}

TEST_F(ShopTest, AnOddCountGivesTheLastItemARowOfItsOwnOnEveryTab) {
    OpenShop();
    // Premium has one item here, which gets a row to itself. The next title starts a new row
    // instead of filling the gap.
    EXPECT_EQ(Listing(), (Rows{"title:Premium", "dauber_heart", "title:Standard", "dauber_classic,dauber_star"}));
    ASSERT_TRUE(ClickButton("Tab2"));
    RunFrames(2);
    EXPECT_EQ(GameVars::saveState.menuState.tab_shop, 2);
    EXPECT_EQ(Listing(), (Rows{"title:Premium", "avatar_crown", "title:Standard", "avatar_classic,avatar_cat"}));
}

TEST_F(ShopTest, OpeningGivesTheDefaultsAndClearsTheBadgeCount) {
    GameVars::saveState.progress.numGamesPlayed = 25;
    OpenShop();
    // The play count at this visit is stored, and the badge later measures new unlocks from it.
    EXPECT_EQ(GameVars::saveState.lastViewedShopNumPlays, 25);
    // One default for each of the four tabs. All are given on opening, not just the one whose tab
    // is shown.
    for (const char* id : {"dauber_classic", "bingoanim_classic", "avatar_classic", "hat_none"}) {
        EXPECT_TRUE(ShopItemSys::IsShopItemOwned(id)) << id;
        EXPECT_TRUE(ShopItemSys::IsShopItemSelected(id)) << id;
    }
    EXPECT_TRUE(Item("dauber_classic")->selectedGO->activeSelf());
    EXPECT_FALSE(Item("dauber_classic")->buttonBuyGO->activeSelf()) << "owned: nothing to buy";
}

TEST_F(ShopTest, TheSavedTabOpensAndOneOutsideTheTabsOpensTheFirst) {
    struct Case {
        int saved;
        int shown;
        const char* firstItem;
    };
    // 3 and 1 are real tabs and are kept. 9 and -2 lie outside on either side and fall back to 0,
    // which also replaces the bad value in the saved state.
    for (const Case& c : {Case{3, 3, "hat_tophat"}, Case{1, 1, "bingoanim_confetti"}, Case{9, 0, "dauber_heart"},
                          Case{-2, 0, "dauber_heart"}}) {
        Open(SystemConsts::scene_mainhub);
        GameVars::saveState.menuState.tab_shop = c.saved;
        OpenShop();
        EXPECT_EQ(Shop()->currentTab, c.shown) << c.saved;
        EXPECT_EQ(GameVars::saveState.menuState.tab_shop, c.shown) << c.saved;
        ASSERT_FALSE(Shop()->allShopItems.empty()) << c.saved;
        // The first listed item tells that the tab's contents changed, not just its number.
        EXPECT_EQ(Shop()->allShopItems.front()->def->uniqueIDString, c.firstItem) << c.saved;
    }
}

TEST_F(ShopTest, LockedItemsSayHowManyGamesAreLeft) {
    struct Case {
        int played;
        const char* text;
    };
    // The star unlocks after 5 games, so 4 played leaves 1, with the singular "game", and 2 played
    // leaves 3, with the plural.
    for (const Case& c : {Case{4, "Unlocked after 1 more game."}, Case{2, "Unlocked after 3 more games."}}) {
        GameVars::saveState.progress.numGamesPlayed = c.played;
        Open(SystemConsts::scene_mainhub);
        OpenShop();
        UI_ShopItem* star = Item("dauber_star");
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE(star->lockGO->activeSelf());
        EXPECT_EQ(star->unlockText->text, c.text);
    }
    // Exactly 5 games is enough to unlock. The refresh must show it without the shop being opened
    // again.
    GameVars::saveState.progress.numGamesPlayed = 5;
    Shop()->RefreshCurrentItems();
    EXPECT_FALSE(Item("dauber_star")->lockGO->activeSelf());
}

TEST_F(ShopTest, EachItemShowsItsLiveModelWhileOnScreen) {
    GameVars::saveState.menuState.tab_shop = 1;
    OpenShop();
    UI_ShopItem* confetti = Item("bingoanim_confetti");
    ASSERT_NE(confetti, nullptr);
    ASSERT_TRUE(confetti->prefabInstance);
    EXPECT_FALSE(confetti->rawImage->texture.empty());
    // A bingo animation plays its popup, looping, on the preview's layer.
    auto* holder = confetti->prefabInstance->gameObject()->GetComponent<BingoAnimationInShopPrefab>();
    ASSERT_NE(holder, nullptr);
    // Exactly one child: a missing popup or a second copy would both be wrong.
    ASSERT_EQ(holder->popupHolder->childCount(), 1);
    eng::GameObject* popup = holder->popupHolder->GetChild(0)->gameObject();
    EXPECT_EQ(popup->name, "BingoPopup_Confetti");
    EXPECT_NE(popup->GetComponent<StandardAnimationLooper>(), nullptr);
    // An unknown template leaves a line in the log, so this also catches a preview whose prefab
    // name could not be resolved.
    EXPECT_FALSE(eng::Log::Contains("Unknown template"));
}

}  // namespace
