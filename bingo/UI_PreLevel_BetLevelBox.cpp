/*
 * Steps the saved bet level down and up and redraws the box from it. The level lives in
 * GameVars::saveState, not in the box: a press writes the new index there, and Redraw then reads
 * it back through GameVars for the texts, the buttons and the lock overlays. InitFromController
 * has to run before the buttons do anything, since it attaches their callbacks. Update redraws as
 * well, after a debug key has moved the number of games played.
 */
#include "bingo/UI_PreLevel_BetLevelBox.h"

#include <algorithm>
#include <string>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

void UI_PreLevel_BetLevelBox::InitFromController() {
    // The callbacks hold a Ref and test it at each press instead of capturing this, so a press
    // that finds the box gone does nothing.
    eng::Ref<UI_PreLevel_BetLevelBox> self(this);
    if (auto* b = buttonMinus.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->MinusPressed();
        };
    if (auto* b = buttonPlus.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->PlusPressed();
        };
    // A save from a device where more games were played (or an older unlock table) can hold a bet
    // level the player hasn't unlocked here.
    int& index = GameVars::saveState.progress.betLevelIndex;
    const int highest = GameVars::GetHighestBetLevelUnlocked();
    if (GameVars::GetBetLevelIndex() > highest) {
        // The warning comes before the assignment because index is a reference into the save
        // state. With a saved index of 4 and a highest of 2, the log names 4 and the save then
        // holds 2.
        eng::Log::Warning("Bet level index " + std::to_string(index) + " is not unlocked yet; using " +
                          std::to_string(highest));
        index = highest;
    }
    Redraw();
}

void UI_PreLevel_BetLevelBox::Redraw() {
    SetText();
    SetButtonsActive();
}

void UI_PreLevel_BetLevelBox::SetText() {
    if (auto* t = textBetLevel.Get()) t->text = std::to_string(GameVars::GetBetLevelNumber());
    if (auto* t = textUnlock.Get()) t->text = GameVars::GetNextBetlevelUnlockedAtText();
}

void UI_PreLevel_BetLevelBox::SetButtonsActive() {
    const bool higher = GameVars::IsHigherBetLevelAvailable();
    if (auto* b = buttonPlus.Get()) b->SetInteractableAndNotGreyed(higher);
    if (auto* go = buttonPlusLockedOverlayGO.Get()) go->SetActive(!higher);
    // At index 0 minus disappears altogether, while plus without a higher level stays in place,
    // greyed, under its lock overlay.
    if (auto* b = buttonMinus.Get()) b->gameObject()->SetActive(GameVars::GetBetLevelIndex() > 0);
    const bool allLocked = GameVars::GetHighestBetLevelUnlocked() == 0;
    if (auto* go = lockedOverlayGO.Get()) go->SetActive(allLocked);
    if (allLocked)
        if (auto* t = lockedOverlayInfoText.Get()) t->text = GameVars::GetNextBetlevelUnlockedAtText();
}

void UI_PreLevel_BetLevelBox::MinusPressed() {
    // From index 0 the subtraction gives -1, which max brings back to 0.
    GameVars::saveState.progress.betLevelIndex = std::max(0, GameVars::GetBetLevelIndex() - 1);
    Redraw();
}

void UI_PreLevel_BetLevelBox::PlusPressed() {
    GameVars::saveState.progress.betLevelIndex =
        std::min(GameVars::GetBetLevelMaxIndex(), GameVars::GetBetLevelIndex() + 1);
    Redraw();
}

void UI_PreLevel_BetLevelBox::Update() {
    int delta = 0;
    if (eng::Input::GetKeyDown(eng::KeyCode::A)) delta = -50;
    if (eng::Input::GetKeyDown(eng::KeyCode::S)) delta = 50;
    if (delta == 0) return;
    int& played = GameVars::saveState.progress.numGamesPlayed;
    played += delta;
    Redraw();
    eng::Log::Info("numGamesPlayed = " + std::to_string(played));
}
