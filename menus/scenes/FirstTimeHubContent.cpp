/*
 * Builds the hub's scene once the registry runs the registered function: a root that carries both
 * the bar setup and the hub controller, a title, and the single button that is handed to that
 * controller.
 */
#include "menus/scenes/FirstTimeHubContent.h"

#include "backend/SystemConsts.h"
#include "foundation/ui/UIAuthoring.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "menus/UI_MainHubControllerFirstTime.h"
#include "platform/engine/Scene.h"

void FirstTimeHubContent::RegisterScene() {
    eng::SceneRegistry::Register(SystemConsts::scene_mainhub_first_time, [] {
        auto* root = UIAuthoring::ScreenRoot("MainHubFirstTime");
        auto* setup = root->AddComponent<UI_GenericSetup>();
        setup->parentTransform = root->transform();
        setup->usePopupContainer = true;
        setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
        setup->topBarText = "Welcome";
        auto* hub = root->AddComponent<UI_MainHubControllerFirstTime>();
        // The controller gets the same setup that sits on its own root, so both refer to one bar.
        hub->genericUI = setup;
        UIAuthoring::Label("Title", root->transform(), "Your first game of bingo", {0, 300}, {1000, 100}, 56);
        hub->buttonIslandQuests =
            UIAuthoring::Button("IslandQuest", root->transform(), "Play Bingo", {0, 0}, {520, 180});
    });
}
