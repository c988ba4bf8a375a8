/*
 * Runs the screen before a game: it logs in, sets up the entry panel and the hidden power-up
 * popup, charges the entry on the server and then moves on. After payment ContinuePressed either
 * swaps the entry panel for the popup, whose own Continue starts the game, or starts the game
 * directly with no power-ups. canPressContinue guards the payment from the press until a refusal.
 * Update keeps the pay button's price in step with the current cost.
 */
#include "bingo/UI_PreLevelAndPowerups.h"

#include "backend/SystemConsts.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "economy/CurrencySys.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Log.h"
#include "progression/FeaturesSys.h"

void UI_PreLevelAndPowerups::Start() {
    // When the screen was not reached through the UI no earlier screen has chosen a mode, so the
    // test mode stands in.
    if (!ScreenTransfer::hasComeFromUI) BingoGameplaySettings::mode = TEST_gameplayMode;
    eng::Ref<UI_PreLevelAndPowerups> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_PreLevelAndPowerups::StartPostPlayfab() {
    GenerateUILoader();
    UI_GenericSetup* g = genericUI.Get();
    if (g) g->InitFromController();
    // The popup is set up while still out of sight, so after payment it is enough to switch the
    // two panels.
    if (auto* popup = powerupsPopup.Get()) popup->InitFromController(this);
    if (auto* go = preLevelGO.Get()) go->SetActive(true);
    if (auto* go = powerupsGO.Get()) go->SetActive(false);
    BingoGameResultTally::InitFromPreLevel();
    canPressContinue = true;
    eng::Ref<UI_PreLevelAndPowerups> self(this);
    if (g)
        g->SubscribeToButton(StandardButtonType::Continue_Pay, [self] {
            if (auto* s = self.Get()) s->ContinuePressed();
        });
    if (auto* c = cardsPlayed.Get()) c->InitFromController();
    if (auto* b = bet.Get()) b->InitFromController();
}

bool UI_PreLevelAndPowerups::ArePowerupsUnlocked() const { return FeaturesSys::IsFeatureUnlocked(powerupsUnlockDef); }

void UI_PreLevelAndPowerups::ContinuePressed() {
    if (!canPressContinue) return;
    // Fixed at the press and captured by the callback, so the tallies count what was charged even
    // if the cost changes while the server is answering.
    const int price = GameVars::GetTotalCostToPlay();
    if (!CurrencySys::CanSpendCurrency(CurrencyType::BingoTokens, price)) {
        // Returns without locking, so the player can top up bingo tokens on tab 0 and press again.
        BuyFailAction(0);
        return;
    }
    // Blocks a second press while the server answers. On success it stays false, so the same entry
    // cannot be paid for twice; an error sets it back.
    canPressContinue = false;
    eng::Ref<UI_PreLevelAndPowerups> self(this);
    CurrencySys::TrySpendCurrencyServer(CurrencyType::BingoTokens, price,
                                        [self, price](const TrySpendCurrencyServerResult& r) {
                                            UI_PreLevelAndPowerups* s = self.Get();
                                            if (!r.error.empty()) {
                                                eng::Log::Warning("Error, " + r.error);
                                                // Refused or never answered: nothing was spent, so the player may try
                                                // again.
                                                if (s) s->canPressContinue = true;
                                                return;
                                            }
                                            // Counted before the screen is checked, because the
                                            // tokens are spent even if the screen has been left
                                            // meanwhile.
                                            BingoGameResultTally::amt_spent_bingotokens += price;
                                            GameVars::saveState.stats.BT_spent_normal += price;
                                            // If the screen is gone, the answer must not pull the
                                            // player into a game from wherever they are now.
                                            if (!s) return;
                                            // Both must hold: the mode has to allow power-ups and
                                            // the player has to have unlocked the feature.
                                            if (BingoGameplaySettings::CanUsePowerups() && s->ArePowerupsUnlocked()) {
                                                if (auto* go = s->preLevelGO.Get()) go->SetActive(false);
                                                if (auto* go = s->powerupsGO.Get()) go->SetActive(true);
                                                // Paid: the entry's button has done its job and the popup brings its
                                                // own Continue.
                                                if (auto* g = s->genericUI.Get())
                                                    g->SetButtonActive(StandardButtonType::Continue_Pay, false);
                                                return;
                                            }
                                            // This path skips the popup, which would have
                                            // overwritten the list, so power-ups chosen for an
                                            // earlier game would otherwise carry over into this
                                            // one.
                                            ScreenTransfer::powerupTypesSelected.clear();
                                            GlobalUIController::StartScreen(SystemConsts::scene_bingo_gameplay, true);
                                        });
}

void UI_PreLevelAndPowerups::BuyFailAction(int tab) { OpenPurchaseOverlay(this, tab); }

void UI_PreLevelAndPowerups::OpenPurchaseOverlay(UI_Screen_Base* owner, int tab) {
    // The overlay gets its tab through this shared parameter, so it is set before the overlay
    // starts.
    ScreenTransfer::SetParamInt(tab);
    if (owner) owner->StartOverlay(SystemConsts::scene_purchasing_overlay);
}

void UI_PreLevelAndPowerups::Update() {
    if (!payButton) {
        // The bar is rebuilt once the screen builds, so a button found anew gets its text anew.
        payButton = eng::FindObjectOfType<UI_ContinuePayButton>();
        prevTotalCostToPlay = -999999;
    }
    UI_ContinuePayButton* button = payButton.Get();
    // Until a button exists the search above is repeated on the next frame.
    if (!button) return;
    const int price = GameVars::GetTotalCostToPlay();
    // The text and image are set only when the price changes; a price of 40 reads "40 TO PLAY".
    if (price == prevTotalCostToPlay) return;
    prevTotalCostToPlay = price;
    button->SetText(std::to_string(price) + " TO PLAY");
    button->SetImage(CurrencyType::BingoTokens);
}
