/*
 * Presses shop items in a running shop scene and checks what each press leaves behind: ownership,
 * selection, balances, spend counters, sounds and popups. Coin and token items go through a
 * backend spend call, while the avatar item goes through the store, so faults are scripted on
 * whichever of the two the item uses. Balances, the saved tab and a held store start are set
 * before the shop opens, because opening reads them. Several tests read the save file back as well
 * as the live state, since a paid item has to survive a restart.
 */
#include "menus/UI_ShopItem.h"

#include <gtest/gtest.h>

#include "economy/IAP.h"
#include "economy/ShopItemSys.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_PurchaseFailedPopup.h"
#include "foundation/ui/UI_PurchaseSuccessPopup.h"
#include "platform/services/backend/Client.h"
#include "tests/menus/ShopTestWorld.h"

namespace {

namespace sb = svc::backend;
using Clips = std::vector<std::string>;

class ShopItemTest : public ShopTestWorld {
protected:
    // The save file as a fresh start would read it.
    static SaveState_GameVars SavedState() {
        // Starts from a default record, not from the live GameVars::saveState, so a list entry or
        // counter found here can only have come from the file.
        SaveState_GameVars state;
        SaveData::ReadSaveFileOver(state);
        return state;
    }
    static bool Lists(const SerializableStringArray& ids, const std::string& id) {
        return std::find(ids.list.begin(), ids.list.end(), id) != ids.list.end();
    }
};

TEST_F(ShopItemTest, ACoinsPurchaseIsCountedOwnedSelectedAndInTheSaveFileWhenAnswered) {
    SetBalance(CurrencyType::Coins, 1000);
    OpenShop();
    ASSERT_TRUE(Item("dauber_heart")->buttonBuyGO->activeSelf());
    EXPECT_EQ(Item("dauber_heart")->priceText->text, "200");
    // Holding the answer keeps the first spend in flight, so the second press below lands while
    // the item is still waiting. With an immediate answer there would be no such moment to test.
    backend->InjectFault(SystemConsts::playfabcloudscript_TrySpendCurrency, sb::Fault::Hold());
    ASSERT_TRUE(Press("dauber_heart"));
    EXPECT_FALSE(Item("dauber_heart")->canPressButton) << "one spend at a time";
    // Press still reports true while canPressButton is false, so its result does not tell whether
    // a spend was sent. The count of one released call below is what proves it.
    ASSERT_TRUE(Press("dauber_heart"));
    RunFrames(5);
    EXPECT_EQ(backend->ReleaseHeld(), 1) << "the second press sent nothing";
    // Stops at the first moment the spend counter moves instead of settling, because the file must
    // be read before later frames can save again. A timeout here shows up as a failed check on the
    // 200 below.
    RunUntil([] { return GameVars::saveState.stats.CO_spent_on_shop > 0; }, 60);

    // The answer's own step keeps the paid item: the save file has it before the redraw's save.
    const SaveState_GameVars saved = SavedState();
    EXPECT_TRUE(Lists(saved.ownedShopItems, "dauber_heart"));
    EXPECT_TRUE(Lists(saved.selectedShopItems, "dauber_heart"));
    EXPECT_FALSE(Lists(saved.selectedShopItems, "dauber_classic"));
    EXPECT_EQ(saved.stats.CO_spent_on_shop, 200);
    // The backend's balance and the local one are checked apart: 1000 - 200 has to give 800 in
    // both, or the game would show coins the server does not have.
    EXPECT_EQ(backend->Balance(player, "CO"), 800);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 800);
    EXPECT_EQ(Sounding(), Clips{"sfx_shop_bought"});
    // The paid state is already saved, but the item's buttons and marks follow only with the
    // redraw, so a few frames run before they are checked.
    RunFrames(2);
    EXPECT_TRUE(Item("dauber_heart")->canPressButton);
    EXPECT_TRUE(Item("dauber_heart")->selectedGO->activeSelf());
    EXPECT_FALSE(Item("dauber_heart")->buttonBuyGO->activeSelf());
    EXPECT_FALSE(Item("dauber_classic")->selectedGO->activeSelf());
}

TEST_F(ShopItemTest, AnItemPaidAfterTheShopClosedIsStillOwnedInTheSaveFile) {
    SetBalance(CurrencyType::BingoTokens, 100);
    // Tab 1 holds the bingo animations. The value has to be in place before OpenShop, which picks
    // its tab from the saved state.
    GameVars::saveState.menuState.tab_shop = 1;
    OpenShop();
    backend->InjectFault(SystemConsts::playfabcloudscript_TrySpendCurrency, sb::Fault::Hold());
    ASSERT_TRUE(Press("bingoanim_confetti"));
    // Leaves the shop while the spend is still held, so its item is gone when the answer arrives.
    // Recording the purchase therefore must not depend on the shop's objects.
    Open(SystemConsts::scene_mainhub);
    ASSERT_EQ(Shop(), nullptr);
    EXPECT_EQ(backend->ReleaseHeld(), 1);
    Settle();
    const SaveState_GameVars saved = SavedState();
    EXPECT_TRUE(Lists(saved.ownedShopItems, "bingoanim_confetti"));
    EXPECT_TRUE(Lists(saved.selectedShopItems, "bingoanim_confetti"));
    // The price of 25 was paid in tokens, so it goes to the token counter and the coin counter
    // stays at 0.
    EXPECT_EQ(saved.stats.BT_spent_on_shop, 25);
    EXPECT_EQ(saved.stats.CO_spent_on_shop, 0);
}

TEST_F(ShopItemTest, TooFewCoinsOrALockOnlyPlaysTheCantBuySound) {
    SetBalance(CurrencyType::Coins, 100);
    OpenShop();
    UI_ShopItem* heart = Item("dauber_heart");
    EXPECT_FALSE(heart->buttonBuyGO->activeSelf());
    EXPECT_TRUE(heart->cantAffordGO->activeSelf());
    // Two different reasons for a refusal: the heart costs 200 against a balance of 100, and the
    // star is still locked because no games have been played.
    for (const char* id : {"dauber_heart", "dauber_star"}) {
        RunSeconds(1);  // the last sound has ended
        ASSERT_TRUE(Press(id)) << id;
        EXPECT_EQ(Sounding(), Clips{"sfx_empty_click"}) << id;
        // Nothing in flight means the refusal was decided locally, without asking the backend.
        EXPECT_EQ(sb::Client::Default().InFlight(), 0) << id;
        EXPECT_FALSE(ShopItemSys::IsShopItemOwned(id)) << id;
    }
    // The scene may be unknown or known but unloaded. Either one shows that the purchasing overlay
    // is not up, so both pass.
    const eng::Scene* overlay = eng::SceneManager::GetSceneByName(SystemConsts::scene_purchasing_overlay);
    EXPECT_TRUE(overlay == nullptr || !overlay->isLoaded);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 100);
}

TEST_F(ShopItemTest, ARefusedSpendChangesNothingAndTheItemCanBePressedAgain) {
    SetBalance(CurrencyType::Coins, 1000);
    OpenShop();
    // The fault is used up by one call. The first press is refused, and the second one reaches the
    // normal spend and succeeds.
    backend->InjectFault(SystemConsts::playfabcloudscript_TrySpendCurrency, sb::Fault::FunctionError("Insufficient"));
    ASSERT_TRUE(Press("dauber_heart"));
    Settle();
    EXPECT_FALSE(ShopItemSys::IsShopItemOwned("dauber_heart"));
    EXPECT_EQ(GameVars::saveState.stats.CO_spent_on_shop, 0);
    // A refused answer has to release the item again. If canPressButton stayed false, the item
    // would be stuck until the shop was redrawn.
    EXPECT_TRUE(Item("dauber_heart")->canPressButton);
    ASSERT_TRUE(Press("dauber_heart"));
    Settle();
    EXPECT_TRUE(ShopItemSys::IsShopItemOwned("dauber_heart"));
}

TEST_F(ShopItemTest, BuyingAHatDeselectsTheOldOneAndAnOwnedItemIsSelectedWithAPress) {
    SetBalance(CurrencyType::Coins, 1000);
    // Tab 3 holds the hats. Only one hat is selected at a time, so buying one has to drop
    // hat_none.
    GameVars::saveState.menuState.tab_shop = 3;
    OpenShop();
    ASSERT_TRUE(ShopItemSys::IsShopItemSelected("hat_none"));
    ASSERT_TRUE(Press("hat_tophat"));
    Settle();
    RunFrames(2);
    EXPECT_TRUE(ShopItemSys::IsShopItemSelected("hat_tophat"));
    EXPECT_FALSE(ShopItemSys::IsShopItemSelected("hat_none"));
    EXPECT_FALSE(Item("hat_none")->selectedGO->activeSelf());

    // The first round moves the selection from the top hat back to hat_none. The second presses
    // the item that is already selected, which must keep it selected and not toggle it off.
    for (int press = 0; press < 2; ++press) {
        // Gives the previous sound time to end, so that Sounding lists just the one from this
        // press.
        RunSeconds(1);
        ASSERT_TRUE(Press("hat_none"));
        EXPECT_EQ(Sounding(), Clips{"sfx_shop_selected"}) << press;
        EXPECT_TRUE(ShopItemSys::IsShopItemSelected("hat_none")) << press;
        EXPECT_FALSE(ShopItemSys::IsShopItemSelected("hat_tophat")) << press;
    }
    EXPECT_EQ(sb::Client::Default().InFlight(), 0) << "selecting an owned item spends nothing";
}

TEST_F(ShopItemTest, WithoutAReadyStoreTheShopOpensLateWithUndefinedPricesAndPurchasesFail) {
    // Scripted before the shop opens, so the store is still starting when the items are drawn and
    // when the crown is pressed.
    services.store->ScriptInitialize(svc::store::LocalStore::InitOutcome::Hold());
    GameVars::saveState.menuState.tab_shop = 2;
    OpenShop();
    EXPECT_FALSE(IAP::IsInitialized());
    UI_ShopItem* crown = Item("avatar_crown");
    ASSERT_NE(crown, nullptr);
    // This price comes from the store, which has not answered yet, so the placeholder is shown.
    // The currency icon is hidden because the item is not paid for in coins or tokens.
    EXPECT_EQ(crown->priceText->text, "$undefined");
    EXPECT_FALSE(crown->currencyImage->gameObject()->activeSelf());
    ASSERT_TRUE(Press("avatar_crown"));
    RunFrames(2);
    auto* failed = eng::FindObjectOfType<UI_PurchaseFailedPopup>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->textError->text, "Not Initialized");
    EXPECT_FALSE(ShopItemSys::IsShopItemOwned("avatar_crown"));
}

TEST_F(ShopItemTest, AStorePurchaseOwnsAndSelectsTheItem) {
    GameVars::saveState.menuState.tab_shop = 2;
    OpenShop();
    ASSERT_TRUE(IAP::IsInitialized());
    EXPECT_NE(Item("avatar_crown")->priceText->text, "$undefined");
    ASSERT_TRUE(Press("avatar_crown"));
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_PurchaseSuccessPopup>() != nullptr; }, 300));
    Settle();
    // In this run ownership can come from the downloaded inventory. The next test covers the case
    // where that download fails.
    EXPECT_TRUE(ShopItemSys::IsShopItemOwned("avatar_crown")) << "the inventory holds it";
    EXPECT_TRUE(ShopItemSys::IsShopItemSelected("avatar_crown"));
    EXPECT_FALSE(ShopItemSys::IsShopItemSelected("avatar_classic"));
    EXPECT_TRUE(Lists(SavedState().selectedShopItems, "avatar_crown"));
    // Owned now: a press selects it again and buys nothing.
    ShopItemSys::SetShopItemSelected("avatar_classic", true, true);
    RunSeconds(4);
    ASSERT_TRUE(Press("avatar_crown"));
    EXPECT_TRUE(ShopItemSys::IsShopItemSelected("avatar_crown"));
    // The one transaction is the purchase above. A second would mean that pressing an owned item
    // had charged for it again.
    EXPECT_EQ(services.store->CompletedTransactions().size(), 1u);
}

TEST_F(ShopItemTest, AStorePurchaseWhoseInventoryDownloadFailsStillOwnsAndSelectsTheItem) {
    GameVars::saveState.menuState.tab_shop = 2;
    OpenShop();
    // Fails three inventory calls in a row, so a retry after the purchase meets the same error as
    // the first attempt.
    backend->InjectFault("GetUserInventory", sb::Fault::Http(500), 3);
    ASSERT_TRUE(Press("avatar_crown"));
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_PurchaseSuccessPopup>() != nullptr; }, 300));
    Settle();
    // Looks at the saved list directly and not through IsShopItemOwned: with no inventory to rely
    // on, the purchase itself must have written the item there.
    EXPECT_TRUE(Lists(GameVars::saveState.ownedShopItems, "avatar_crown"));
    EXPECT_TRUE(ShopItemSys::IsShopItemSelected("avatar_crown"));
    EXPECT_TRUE(Lists(SavedState().selectedShopItems, "avatar_crown"));
}

}  // namespace
