/*
 * Sets up a logged-in player on an empty start screen with the menu scenes registered, and gives
 * tests helpers to open screens, click and read by object name. SetUp clears the static game and
 * navigator state, registers scenes and templates, logs in, and only then loads the start scene.
 * Opening a screen waits for the navigator, while Settle waits for backend requests, so a test
 * that depends on a reply needs both.
 */
#include "tests/menus/MenusTestWorld.h"

#include "app/EconomyHooks.h"
#include "app/GameContent.h"
#include "backend/scenes/SocialFriendsContent.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "foundation/scenes/MapAmbienceContent.h"
#include "tests/support/StandInScreen.h"
#include "progression/scenes/QuestMapContent.h"
#include "menus/UI_Settings.h"
#include "menus/scenes/SettingsOverlayContent.h"
#include "menus/scenes/StatsOverlayContent.h"
#include "menus/scenes/VIPBoardContent.h"
#include "menus/scenes/ViewProfileContent.h"
#include "menus/scenes/HighRollerHubContent.h"
#include "menus/scenes/InfoOverlaysContent.h"
#include "menus/scenes/MainHubContent.h"
#include "menus/scenes/ShopContent.h"
#include "menus/scenes/SocialHubContent.h"
#include "platform/engine/Scene.h"
#include "platform/services/backend/Client.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/UnlocksDB.h"

namespace {
class StartStandIn : public UI_Screen_Base {
public:
    void Start() override { GenerateUILoader(); }
};
constexpr const char* kStartScene = "scene_menus_test_start";

void RegisterStandIn(const char* scene) {
    // Only the pointer is captured, so the name must outlive the registration, as a string
    // constant does.
    eng::SceneRegistry::Register(scene, [scene] {
        auto* root = eng::GameObject::Create(std::string(scene) + " stand-in");
        root->AddComponent<eng::Canvas>();
        root->AddComponent<StartStandIn>();
    });
}
}  // namespace

void MenusTestWorld::SetUp() {
    GameTestWorld::SetUp();
    // Game variables and navigator state are static, so values left by an earlier test are cleared
    // before anything reads them.
    GameVars::DoReset();
    GlobalUIController::ResetState();
    tollymere::RegisterSharedTemplates();
    EconomyHooks::Install();
    MainHubContent::RegisterScene();
    HighRollerHubContent::RegisterScene();
    SocialHubContent::RegisterScene();
    SocialFriendsContent::RegisterScene();
    SocialFriendsContent::RegisterTemplates();
    SettingsOverlayContent::RegisterScene();
    StatsOverlayContent::RegisterScene();
    ViewProfileContent::RegisterScene();
    VIPBoardContent::RegisterScene();
    ShopContent::RegisterScene();
    ShopContent::RegisterTemplates();
    InfoOverlaysContent::RegisterScenes();
    RegisterStandIn(kStartScene);
    RegisterStandIn(SystemConsts::scene_prelevel_highrollers);
    MapAmbienceContent::RegisterTemplates();
    QuestMapContent::RegisterScenes();
    player = LogIn("menus-player");
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
    // without a player.
    ASSERT_FALSE(player.empty());
    GameVars::LogFTUE(FTUE_step::LOGIN_FIRST_TIME);
    ASSERT_TRUE(OpenScreen(kStartScene));
    // The start scene is opened without StartScreen, so the navigator is told by hand which screen
    // is current.
    GlobalUIController::screenName = kStartScene;
    RunUntilIdle();
}

void MenusTestWorld::TearDown() {
    UnlocksDB::Unload();
    ScreenTransfer::Clear();
    GameTestWorld::TearDown();
}

void MenusTestWorld::RunUntilIdle() {
    RunUntil([] { return GlobalUIController::canPressButton && !eng::SceneManager::IsLoading(); }, 120);
    RunFrames(2);
}

void MenusTestWorld::Open(const std::string& scene) {
    GlobalUIController::StartScreen(scene, true);
    RunFrames(1);
    RunUntilIdle();
    RunSeconds(0.6f);  // the loading curtain lifts
}

void MenusTestWorld::Settle() {
    // Waits until no backend request is in flight, for at most 60 frames, then gives one more
    // frame for the results to show.
    RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 60);
    RunFrames(1);
}

eng::GameObject* MenusTestWorld::FindActive(const std::string& objectName) {
    // Only objects with a RectTransform are searched, and the first match wins if several share
    // the name.
    for (auto* candidate : eng::FindObjectsOfType<eng::RectTransform>())
        if (candidate->gameObject()->name == objectName) return candidate->gameObject();
    return nullptr;
}

bool MenusTestWorld::ClickButton(const std::string& objectName) {
    eng::GameObject* go = FindActive(objectName);
    eng::GameObject* hit = go ? eng::ui::Click(go) : nullptr;
    // The click counts when it lands on the button or something inside it, such as its label;
    // another object covering the button gives false. A missing button leaves hit null, so go is
    // not dereferenced.
    const bool reached = hit && hit->transform()->IsChildOf(go->transform());
    RunFrames(1);
    return reached;
}

std::string MenusTestWorld::TextOf(const std::string& objectName) {
    eng::GameObject* go = FindActive(objectName);
    auto* text = go ? go->GetComponent<eng::Text>() : nullptr;
    // A missing object, an object without a Text and an empty text all give an empty string, so
    // expecting an empty result does not prove that the object exists.
    return text ? text->text : std::string();
}

bool MenusTestWorld::CloseStoryPopup() {
    if (!RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 180)) return false;
    RunSeconds(1.5f);  // the body types out and the OK button comes on
    // Looked up again because the popup may have gone while the frames ran.
    auto* popup = eng::FindObjectOfType<UI_StorylinePopup>();
    if (!popup || !popup->buttonOK) return false;
    eng::ui::Click(popup->buttonOK->gameObject());
    RunSeconds(1);
    // The click's own result is ignored; success means that no popup is left a second later.
    return eng::FindObjectOfType<UI_StorylinePopup>() == nullptr;
}
