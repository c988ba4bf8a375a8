/*
 * Runs the high-roller pre-level screen from login to payment. Start settles the mode and hands
 * StartPostPlayfab to LoginStart; that method resets the bet level, sets up the UI and subscribes
 * the pay button. ContinuePressed locks the button and asks the server to take both currencies:
 * success records the spending and opens the game, an error unlocks the button and opens the
 * purchase overlay. Update keeps rewriting the prices, so a new choice of cards needs no callback
 * to reach the button.
 */
#include "bingo/UI_PreLevel_HighRoller.h"

#include <string>

#include "backend/SystemConsts.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/UI_PreLevelAndPowerups.h"
#include "economy/CurrencySys.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Log.h"

void UI_PreLevel_HighRoller::Start() {
    // A high-roller mode that is already set, such as HighRoller_FullHouse, is kept; the standard
    // one is filled in when the screen was not reached from the UI and the mode is of another
    // kind.
    if (!ScreenTransfer::hasComeFromUI && !BingoGameplaySettings::IsHighRollerMode())
        BingoGameplaySettings::mode = GameplayMode::HighRoller_Standard;
    eng::Ref<UI_PreLevel_HighRoller> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_PreLevel_HighRoller::StartPostPlayfab() {
    // Index 0 is bet level 1. It is set before the bet panel is initialised below, because that
    // panel writes its prices once.
    GameVars::saveState.progress.betLevelIndex = 0;
    BingoGameResultTally::InitFromPreLevel();
    GenerateUILoader();
    UI_GenericSetup* g = genericUI.Get();
    if (g) g->InitFromController();
    canPressContinue = true;
    eng::Ref<UI_PreLevel_HighRoller> self(this);
    if (g)
        g->SubscribeToButton(StandardButtonType::Continue_Pay_2Currencies, [self] {
            if (auto* s = self.Get()) s->ContinuePressed();
        });
    if (auto* c = cardsPlayed.Get()) c->InitFromController();
    if (auto* b = betArea.Get()) b->InitFromController();
}

void UI_PreLevel_HighRoller::SetContinueClickable(bool clickable) {
    if (UI_GenericSetup* g = genericUI.Get())
        if (Buttoner* b = g->GetButtoner(StandardButtonType::Continue_Pay_2Currencies, false))
            b->SetInteractableAndNotGreyed(clickable);
}

void UI_PreLevel_HighRoller::ContinuePressed() {
    if (!canPressContinue) return;
    // Blocks a second press while the server's answer is pending, so one game is not paid for
    // twice.
    canPressContinue = false;
    SetContinueClickable(false);
    // Both amounts are read once and captured by value, so the statistics record what was asked of
    // the server even if the card choice changes meanwhile.
    const int bingoTokens = GameVars::GetTotalCostToPlay();
    const int highRollerTokens = GameVars::GetTotalHRCostPerPlay();
    eng::Ref<UI_PreLevel_HighRoller> self(this);
    // No local balance test: the server decides for both currencies at once.
    CurrencySys::TrySpendTwoCurrenciesServer(
        CurrencyType::BingoTokens, bingoTokens, CurrencyType::HighRoller, highRollerTokens,
        [self, bingoTokens, highRollerTokens](const TrySpendTwoCurrenciesServerResult& r) {
            UI_PreLevel_HighRoller* s = self.Get();
            if (!r.error.empty()) {
                eng::Log::Warning("Error, " + r.error);
                if (!s) return;
                // Before the overlay hides the screen's buttons.
                s->canPressContinue = true;
                s->SetContinueClickable(true);
                UI_PreLevelAndPowerups::OpenPurchaseOverlay(s, 0);
                return;
            }
            // Recorded before the test of s: the tokens are spent even when the screen has gone by
            // the time the answer arrives.
            BingoGameResultTally::amt_spent_bingotokens += bingoTokens;
            BingoGameResultTally::amt_spent_highroller += highRollerTokens;
            auto& stats = GameVars::saveState.stats;
            stats.BT_spent_hr += bingoTokens;
            stats.HR_tokens_spent += highRollerTokens;
            if (!s) return;
            // A selection left from another pre-level screen must not carry over into a game
            // without power-ups.
            ScreenTransfer::powerupTypesSelected.clear();
            GlobalUIController::StartScreen(SystemConsts::scene_bingo_gameplay, true);
        });
}

void UI_PreLevel_HighRoller::Update() {
    if (!payButton) payButton = eng::FindObjectOfType<UI_ContinuePayButton_2Currencies>();
    auto* button = payButton.Get();
    if (!button) return;
    button->SetText(std::to_string(GameVars::GetTotalCostToPlay()), std::to_string(GameVars::GetTotalHRCostPerPlay()));
    button->SetImage(CurrencyType::BingoTokens, CurrencyType::HighRoller);
}
