/*
 * Offers one button that leads straight into an island-quest bingo game. After login,
 * StartPostPlayfab hides the standard buttons, starts the main hub's backend refresh without a
 * last step, and binds the button.
 */
#include "menus/UI_MainHubControllerFirstTime.h"

#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "menus/UI_MainHubController.h"

void UI_MainHubControllerFirstTime::Start() {
    eng::Ref<UI_MainHubControllerFirstTime> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_MainHubControllerFirstTime::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* g = genericUI.Get()) {
        g->InitFromController();
        g->ShowAllButtons(false);
    }
    LoadPlayfabStuff();
    eng::Ref<UI_MainHubControllerFirstTime> self(this);
    if (auto* b = buttonIslandQuests.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->IslandQuestPressed();
        };
    // Recorded when the screen opens, not when the button is pressed, so leaving without playing
    // still counts as shown.
    GameVars::saveState.progress.firstTimeHubBeenShown = true;
    GameVars::LocalSave();
}

void UI_MainHubControllerFirstTime::LoadPlayfabStuff() { UI_MainHubController::RefreshFromCombinedInfo(nullptr); }

void UI_MainHubControllerFirstTime::IslandQuestPressed() {
    GameVars::LogFTUE(FTUE_step::FIRST_GAME);
    ScreenTransfer::Clear();
    // Set after the transfer data is cleared and before the game screen starts.
    BingoGameplaySettings::mode = GameplayMode::IslandQuest;
    ScreenTransfer::powerupTypesSelected.clear();
    // Overwrites the player's saved card choice; the menu tab is set to the same index so that the
    // two agree.
    GameVars::saveState.bingoSettings.numCardsIndex = 0;
    GameVars::saveState.menuState.tab_numCardsTab = 0;
    GlobalUIController::StartScreen(SystemConsts::scene_bingo_gameplay, true);
}
