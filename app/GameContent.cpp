/*
 * Fills the engine's registries with the game's scenes and templates and connects the generic UI
 * to the backend and the economy. RegisterGameContent is the way in: it installs the hooks,
 * registers the shared templates, goes through the list of content classes and then asks the
 * engine whether a name came up twice. InstallHooks and RegisterSharedTemplates stand alone as
 * well, for a caller that wants one part without the full list.
 */
#include "app/GameContent.h"

#include "app/EconomyHooks.h"
#include "app/PlayFabUIHooks.h"
#include "backend/scenes/BackendPopupsContent.h"
#include "backend/scenes/LeaderboardsContent.h"
#include "backend/scenes/SocialFriendsContent.h"
#include "backend/scenes/TitleScreenContent.h"
#include "bingo/scenes/BingoGameplayContent.h"
#include "bingo/scenes/PreLevelContent.h"
#include "economy/scenes/HatModelsContent.h"
#include "economy/scenes/InventoryContent.h"
#include "economy/scenes/PurchasingContent.h"
#include "foundation/scenes/DemoNavContent.h"
#include "foundation/scenes/GenericUIContent.h"
#include "foundation/scenes/MapAmbienceContent.h"
#include "foundation/scenes/StartupScenes.h"
#include "foundation/scenes/StorylinePopupsTestContent.h"
#include "menus/scenes/FirstTimeHubContent.h"
#include "menus/scenes/HighRollerHubContent.h"
#include "menus/scenes/InfoOverlaysContent.h"
#include "menus/scenes/MainHubContent.h"
#include "menus/scenes/SettingsOverlayContent.h"
#include "menus/scenes/ShopContent.h"
#include "menus/scenes/SocialHubContent.h"
#include "menus/scenes/StatsOverlayContent.h"
#include "menus/scenes/VIPBoardContent.h"
#include "menus/scenes/ViewProfileContent.h"
#include "platform/engine/Registration.h"
#include "platform/frontend/DemoScene.h"
#include "progression/scenes/BadgesContent.h"
#include "progression/scenes/CityQuestContent.h"
#include "progression/scenes/CollectionPanelsContent.h"
#include "progression/scenes/CreaturesContent.h"
#include "progression/scenes/PictureAlbumsContent.h"
#include "progression/scenes/GameEventContent.h"
#include "progression/scenes/IngotQuestContent.h"
#include "progression/scenes/PhotosContent.h"
#include "progression/scenes/ProgressionPopupsContent.h"
#include "progression/scenes/QuestMapContent.h"
#include "progression/scenes/StampsContent.h"
#include "sidegames/scenes/FunfairContent.h"
#include "sidegames/scenes/ScratchcardsContent.h"

namespace tollymere {
const char* const kGameName = "Tollymere Bingo";

// RegisterGameContent already calls this, so a caller uses one or the other: running both on the
// same registries would register these names twice.
void RegisterSharedTemplates() {
    GenericUIContent::Register();
    BackendPopupsContent::Register();
    PurchasingContent::Register();
    ProgressionPopupsContent::Register();
    InventoryContent::Register();
    CollectionPanelsContent::Register();
    // For these two classes only the templates are shared; their scenes wait for the list in
    // RegisterGameContent.
    QuestMapContent::RegisterTemplates();
    CityQuestContent::RegisterTemplates();
}

// Both installers assign to static slots, so a second call replaces the functions with the same
// ones and adds nothing.
void InstallHooks() {
    PlayFabUIHooks::Install();
    EconomyHooks::Install();
}

bool RegisterGameContent() {
    InstallHooks();
    // Every scene and template once; a name registered twice stops start-up, so the order of
    // these lines never decides which builder a name gets.
    RegisterSharedTemplates();
    // A class that appears with several methods registers a different part with each: its scenes,
    // its templates or its models. One call doesn't stand for another, so new content needs its
    // own line here for each part.
    StartupScenes::Register();
    TitleScreenContent::RegisterScene();
    FirstTimeHubContent::RegisterScene();
    MainHubContent::RegisterScene();
    HighRollerHubContent::RegisterScene();
    SocialHubContent::RegisterScene();
    SocialFriendsContent::RegisterScene();
    SocialFriendsContent::RegisterTemplates();
    SettingsOverlayContent::RegisterScene();
    StatsOverlayContent::RegisterScene();
    ViewProfileContent::RegisterScene();
    VIPBoardContent::RegisterScene();
    LeaderboardsContent::RegisterScene();
    CreaturesContent::RegisterScene();
    PictureAlbumsContent::RegisterScenes();
    StampsContent::RegisterScene();
    BadgesContent::RegisterScene();
    GameEventContent::RegisterScene();
    IngotQuestContent::RegisterScene();
    PhotosContent::RegisterScene();
    ShopContent::RegisterScene();
    ShopContent::RegisterTemplates();
    InfoOverlaysContent::RegisterScenes();
    BingoGameplayContent::RegisterTemplates();
    BingoGameplayContent::RegisterScene();
    PreLevelContent::RegisterScenes();
    PurchasingContent::RegisterScene();
    ScratchcardsContent::RegisterScene();
    ScratchcardsContent::RegisterBackgroundScenes();
    FunfairContent::RegisterScenes();
    InventoryContent::RegisterScenes();
    QuestMapContent::RegisterScenes();
    CityQuestContent::RegisterScenes();
    HatModelsContent::RegisterTemplates();
    InventoryContent::RegisterModels();
    MapAmbienceContent::RegisterTemplates();
    TitleScreenContent::RegisterTemplates();  // after the item screens, whose models it may share
    // Not game screens: the front-end checks play them through the binary.
    eng::frontend::RegisterFrontEndDemoScene();
    DemoNavContent::RegisterScenes();
    StorylinePopupsTestContent::RegisterScene();
    // Asked once after the last line, so the whole list has run and all repeated names are known
    // before the answer is given. A false here makes the simulator's scene builder give up too.
    return eng::DuplicateRegistrations().empty();
}
}  // namespace tollymere
