#include "menus/UI_MainHubControllerFirstTime.h"

#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UIAuthoring.h"
#include "foundation/ui/UI_HubScreen_Base.h"
#include "platform/engine/Scene.h"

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
    GameVars::saveState.progress.firstTimeHubBeenShown = true;
    GameVars::LocalSave();
}

void UI_MainHubControllerFirstTime::LoadPlayfabStuff() { UI_HubScreen_Base::RefreshFromCombinedInfo(nullptr); }

void UI_MainHubControllerFirstTime::IslandQuestPressed() {
    GameVars::LogFTUE(FTUE_step::FIRST_GAME);
    ScreenTransfer::Clear();
    BingoGameplaySettings::mode = GameplayMode::IslandQuest;
    ScreenTransfer::powerupTypesSelected.clear();
    GameVars::saveState.bingoSettings.numCardsIndex = 0;
    GameVars::saveState.menuState.tab_numCardsTab = 0;
    GlobalUIController::StartScreen(SystemConsts::scene_bingo_gameplay, true);
}

void UI_MainHubControllerFirstTime::RegisterScene() {
    eng::SceneRegistry::Register(SystemConsts::scene_mainhub_first_time, [] {
        auto* root = UIAuthoring::ScreenRoot("MainHubFirstTime");
        auto* setup = root->AddComponent<UI_GenericSetup>();
        setup->parentTransform = root->transform();
        setup->usePopupContainer = true;
        setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
        setup->topBarText = "Welcome";
        auto* hub = root->AddComponent<UI_MainHubControllerFirstTime>();
        hub->genericUI = setup;
        UIAuthoring::Label("Title", root->transform(), "Your first game of bingo", {0, 300}, {1000, 100}, 56);
        hub->buttonIslandQuests =
            UIAuthoring::Button("IslandQuest", root->transform(), "Play Bingo", {0, 0}, {520, 180});
    });
}
