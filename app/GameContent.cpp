#include "app/GameContent.h"

#include "backend/PlayFabUIHooks.h"
#include "backend/UI_TitleScreen.h"
#include "economy/EconomyHooks.h"
#include "bingo/scenes/BingoGameplayContent.h"
#include "bingo/scenes/PreLevelContent.h"
#include "economy/PurchasingOverlayPlaceholder.h"
#include "foundation/ui/GenericUIContent.h"
#include "foundation/ui/StartupScenes.h"
#include "foundation/ui/UI_DemoNavScreen.h"
#include "menus/HubPlaceholder.h"
#include "menus/UI_MainHubControllerFirstTime.h"
#include "menus/UI_Settings.h"
#include "menus/scenes/SettingsOverlayScene.h"
#include "menus/scenes/StatsOverlayScene.h"
#include "menus/scenes/VIPBoardScene.h"
#include "menus/scenes/ViewProfileScene.h"
#include "menus/scenes/HighRollerHubScene.h"
#include "menus/scenes/MainHubScene.h"
#include "menus/scenes/SocialHubScene.h"
#include "platform/frontend/DemoScene.h"

namespace tollymere {
const char* const kGameName = "Tollymere Bingo";

void RegisterGameContent() {
    PlayFabUIHooks::Install();
    // Before the start-up scenes, which register an empty title stand-in when none is there.
    UI_TitleScreen::RegisterScene();
    UI_MainHubControllerFirstTime::RegisterScene();
    MainHubScene::Register();
    HighRollerHubScene::Register();
    SocialHubScene::Register();
    HubPlaceholder::RegisterScenes();
    SettingsOverlayScene::Register();
    StatsOverlayScene::Register();
    ViewProfileScene::Register();
    VIPBoardScene::Register();
    RegisterStartupScenes();
    RegisterGenericUIContent();
    EconomyHooks::Install();
    BingoGameplayContent::RegisterTemplates();
    BingoGameplayContent::RegisterScene();
    PreLevelContent::RegisterScenes();
    HubPlaceholder::RegisterQuestScenes();
    HubPlaceholder::RegisterOverlayScenes();
    PurchasingOverlayPlaceholder::RegisterScene();
    // Not a game screen: the front-end checks play it through the binary.
    eng::frontend::RegisterFrontEndDemoScene();
    RegisterDemoNavScenes();
}
}  // namespace tollymere
