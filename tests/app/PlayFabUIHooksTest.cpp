/*
 * Checks the hooks that tie the screens to the backend. With them installed, a screen opened
 * without a login gets one before its build callback runs, and the error panel can read the state
 * of the backend writers and make them retry.
 */
#include <gtest/gtest.h>

#include "app/PlayFabUIHooks.h"
#include "foundation/ui/UI_InternetTestPanel.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Scene.h"
#include "tests/backend/BackendGameTest.h"

namespace {

// A minimal screen that counts how often LoginStart runs its callback.
class LoggingInScreen : public UI_Screen_Base {
public:
    static inline int built = 0;
    void Start() override {
        LoginStart([] { ++built; });
    }
};

class PlayFabUIHooksTest : public BackendGameTest {
protected:
    // The hooks go in after the base world is up and come out before it goes down. The counter is
    // static and outlives a test, so it is reset here.
    void SetUp() override {
        BackendGameTest::SetUp();
        PlayFabUIHooks::Install();
        LoggingInScreen::built = 0;
    }
    void TearDown() override {
        PlayFabUIHooks::Uninstall();
        BackendGameTest::TearDown();
    }
};

}  // namespace

TEST_F(PlayFabUIHooksTest, AScreenEnteredDirectlyLogsInBeforeItBuilds) {
    eng::SceneRegistry::Register("scene_direct",
                                 [] { eng::GameObject::Create("Screen")->AddComponent<LoggingInScreen>(); });
    ASSERT_TRUE(OpenScreen("scene_direct"));
    // Opening the screen must return with the login still pending; the callback comes during the
    // frames run below.
    EXPECT_EQ(LoggingInScreen::built, 0) << "not before the login and the download";
    RunUntil([] { return LoggingInScreen::built > 0; }, 60);
    EXPECT_EQ(LoggingInScreen::built, 1);
    EXPECT_TRUE(PlayFabHelper::IsLoggedIn());
    EXPECT_EQ(backend->AccountCount(), 1);
}

TEST_F(PlayFabUIHooksTest, TheBackendErrorPanelReadsAndRetriesTheWriters) {
    LogIn();
    auto& state = UI_InternetTestPanel::writerState;
    // The three hooks are checked to be set before any of them is called.
    ASSERT_TRUE(state.isInError && state.lastErrorString && state.forceRetryAll);
    EXPECT_FALSE(state.isInError());
    // The next save is answered with HTTP status 503, the number looked for in the error text
    // below.
    backend->InjectFault("UpdateUserData", Fault::Http(503));
    bool done = false;
    PlayFabHelper::StartWritePlayerInfo([&done](const KXPlayFabWriteResult&) { done = true; });
    RunFrames(3);
    EXPECT_TRUE(state.isInError());
    EXPECT_NE(state.lastErrorString().find("503"), std::string::npos);
    // The retry must carry the same write through: its original callback reports, and the error
    // state clears.
    state.forceRetryAll();
    RunFrames(3);
    EXPECT_TRUE(done);
    EXPECT_FALSE(state.isInError());
}
