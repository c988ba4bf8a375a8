/*
 * Waits for the login start, then wires two buttons that lead to the high-roller pre-level screen
 * in different game modes. Start hands over to StartPostPlayfab, which sets up the shared UI and
 * runs a coroutine that assigns the click handlers. A press goes through GoToOrShowStoryline with
 * that button's first-time story and an action that sets the mode and changes screen.
 */
#include "menus/UI_HighRollerHubController.h"

#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/GlobalUIController.h"

void UI_HighRollerHubController::Start() {
    eng::Ref<UI_HighRollerHubController> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_HighRollerHubController::StartPostPlayfab() {
    if (auto* g = genericUI.Get()) g->InitFromController();
    StartCoroutine(StartPostPlayfabCR());
}

eng::Routine UI_HighRollerHubController::StartPostPlayfabCR() {
    GenerateUILoader();
    co_await eng::EndOfFrame();
    // The handlers hold a Ref, not a bare this, so a click that arrives after the hub is gone does
    // nothing.
    eng::Ref<UI_HighRollerHubController> self(this);
    if (auto* b = buttonNormalGame.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->NormalGamePressed();
        };
    if (auto* b = buttonFullHouseGame.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->FullHouseGamePresed();
        };
}

namespace {
void OpenHighRollerPreLevel(GameplayMode mode) {
    // The mode is set before the screen starts, so the pre-level screen finds it in place.
    ScreenTransfer::Clear();
    BingoGameplaySettings::mode = mode;
    GlobalUIController::StartScreen(SystemConsts::scene_prelevel_highrollers, true);
}
}  // namespace

void UI_HighRollerHubController::NormalGamePressed() {
    GoToOrShowStoryline(storyline_NormalGame_FirstTime.Get(),
                        [] { OpenHighRollerPreLevel(GameplayMode::HighRoller_Standard); });
}

void UI_HighRollerHubController::FullHouseGamePresed() {
    GoToOrShowStoryline(storyline_FullHouseGame_FirstTime.Get(),
                        [] { OpenHighRollerPreLevel(GameplayMode::HighRoller_FullHouse); });
}

void UI_HighRollerHubController::GoToOrShowStoryline(const StorylineNode* node, std::function<void()> goToAction) {
    // The base name is spelled out because the two-argument function here hides the base's
    // three-argument one.
    UI_HubScreen_Base::GoToOrShowStoryline(genericUI.Get(), node, std::move(goToAction));
}
