#pragma once
#include <string>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "backend/scenes/LeaderboardsContent.h"
#include "backend/scenes/SocialFriendsContent.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "tests/support/StandInScreen.h"
#include "menus/scenes/ViewProfileContent.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/backend/BackendGameTest.h"

// A logged-in player on a plain start screen, with the leaderboards, the friends screen with its
// referral panels and the profile overlay registered.
class SocialScreensTestWorld : public SocialBackendGameTest {
protected:
    static constexpr const char* kStartScene = "scene_backend_test_start";

    void SetUp() override {
        SocialBackendGameTest::SetUp();
        GameVars::DoReset();
        GlobalUIController::ResetState();
        tollymere::RegisterSharedTemplates();
        LeaderboardsContent::RegisterScene();
        SocialFriendsContent::RegisterScene();
        SocialFriendsContent::RegisterTemplates();
        ViewProfileContent::RegisterScene();
        eng::SceneRegistry::Register(kStartScene, [] {
            auto* root = eng::GameObject::Create("Start stand-in");
            root->AddComponent<eng::Canvas>();
            root->AddComponent<StartStandIn>();
        });
        player = LogIn("social-screens-player");
        ASSERT_FALSE(player.empty());
        ASSERT_TRUE(OpenScreen(kStartScene));
        GlobalUIController::screenName = kStartScene;
        GlobalUIController::screenList = {kStartScene};
        RunUntilIdle();
    }
    void TearDown() override {
        ScreenTransfer::Clear();
        SocialBackendGameTest::TearDown();
    }
    void RunUntilIdle() {
        RunUntil([] { return GlobalUIController::canPressButton && !eng::SceneManager::IsLoading(); }, 120);
        RunFrames(2);
    }
    // Opens the screen through navigation and runs until it is built and its downloads are in.
    void Open(const std::string& scene) {
        GlobalUIController::StartScreen(scene, true);
        RunFrames(1);
        RunUntilIdle();
        RunSeconds(0.6f);  // the loading curtain lifts
        Settle(60);
    }
    // The friends screen with its referral-code panels opened, as a player opens them.
    void OpenCodes() {
        Open(SystemConsts::scene_social_friends);
        if (auto* popup = eng::FindObjectOfType<UI_StorylinePopup>()) {
            RunSeconds(1.5f);
            eng::ui::Click(popup->buttonOK->gameObject());
            RunSeconds(1);
        }
        RunSeconds(1);
        ASSERT_TRUE(ClickButton("ReferralCodesButton"));
        Settle(60);
        RunFrames(2);
    }
    static eng::GameObject* FindActive(const std::string& objectName) {
        for (auto* candidate : eng::FindObjectsOfType<eng::RectTransform>())
            if (candidate->gameObject()->name == objectName) return candidate->gameObject();
        return nullptr;
    }
    // Presses the first active object of that name through the hit test, as a player would.
    bool ClickButton(const std::string& objectName) {
        eng::GameObject* go = FindActive(objectName);
        eng::GameObject* hit = go ? eng::ui::Click(go) : nullptr;
        const bool reached = hit && hit->transform()->IsChildOf(go->transform());
        RunFrames(1);
        return reached;
    }

    std::string player;

private:
    class StartStandIn : public UI_Screen_Base {
    public:
        void Start() override { GenerateUILoader(); }
    };
};
