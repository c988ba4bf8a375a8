/*
 * Opens small test scenes whose screen asks for a login as it starts, and checks when the screen's
 * continuation runs relative to account creation, the player download and failures. A test plants
 * the account, saved game or fault first, then opens the scene and steps the engine until
 * ColdScreen's static counter moves. That counter and the static state of PlayFabHelper, GameVars
 * and IngameLogin are where the results are read. The final test runs on a social fixture, because
 * unlinking goes further when a social client exists.
 */
#include <gtest/gtest.h>

#include "backend/IngameLogin.h"
#include "economy/CurrencySys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Scene.h"
#include "platform/services/device/Device.h"
#include "tests/backend/BackendGameTest.h"

namespace sb = svc::backend;

namespace {

// A screen that logs in when it starts, as every screen does, and counts its builds.
class ColdScreen : public eng::Behaviour {
public:
    // Static because the scene creates the component itself and the tests hold no pointer to it.
    // Screens in one scene add to the same count, so two of them bring it to 2.
    static inline int built = 0;
    // Unscaled engine time of the latest build, taken inside the continuation. The value -1 means
    // that nothing has been built yet.
    static inline float builtAt = -1;
    void Start() override {
        IngameLogin::LoginThen([] {
            ++built;
            builtAt = eng::Time::unscaledTime();
        });
    }
};

class IngameLoginTest : public BackendGameTest {
protected:
    // The statics outlive a single test, so they are reset here; otherwise a count left by the
    // previous test would end RunUntil at once.
    void SetUp() override {
        BackendGameTest::SetUp();
        ColdScreen::built = 0;
        ColdScreen::builtAt = -1;
        eng::SceneRegistry::Register("scene_cold",
                                     [] { eng::GameObject::Create("Screen")->AddComponent<ColdScreen>(); });
        eng::SceneRegistry::Register("scene_other", [] {});
    }
    // This device's account, made beforehand by another client, with a saved game on the backend.
    std::string ReturningPlayer(int gamesPlayed) {
        // A separate client creates the account, so the screen under test still has to perform its
        // own login.
        sb::Client other;
        const std::string id = CreateThisDevicesAccount(other);
        SaveState_GameVars saved;
        saved.progress.numGamesPlayed = gamesPlayed;
        SetSaveStateOnBackend(id, saved.ToJson());
        return id;
    }
};

}  // namespace

TEST_F(IngameLoginTest, AColdScreenOnANewDeviceCreatesTheAccountAndContinues) {
    ASSERT_TRUE(OpenScreen("scene_cold"));
    // RunUntil also returns when its limit is reached, and its answer is not used here. The
    // expectation on the next line is what catches a screen that was never built.
    RunUntil([] { return ColdScreen::built > 0; }, 60);
    EXPECT_EQ(ColdScreen::built, 1);
    EXPECT_TRUE(PlayFabHelper::IsLoggedIn());
    EXPECT_EQ(backend->AccountCount(), 1);
    EXPECT_EQ(PlayFabHelper::currentLoggedInPlayFabID, PlayFabHelper::Client().PlayFabId());
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 1000) << "the combined download ran for the new account";
    // Server time follows the download, so it may still be on its way when the screen builds.
    // Settling first keeps the check from depending on that order.
    Settle();
    EXPECT_TRUE(GameVars::hasDownloadedServerDateTime) << "server time follows the download";
    ASSERT_NE(IngameLogin::inst.Get(), nullptr);
    EXPECT_EQ(IngameLogin::inst->gameObject()->name, "IngameLogin-Instantiated");
}

// 9 games and 321 Coins differ from a new account's values, so finding them at the first build
// proves that the download was applied before the continuation ran. One account at the end means
// the login found the existing one.
TEST_F(IngameLoginTest, AReturningDeviceGetsItsSaveStateBeforeTheScreenBuilds) {
    const std::string id = ReturningPlayer(9);
    backend->SetBalance(id, "CO", 321);
    ASSERT_TRUE(OpenScreen("scene_cold"));
    RunUntil([] { return ColdScreen::built > 0; }, 60);
    EXPECT_EQ(PlayFabHelper::currentLoggedInPlayFabID, id);
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 9);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), 321);
    EXPECT_EQ(backend->AccountCount(), 1);
}

TEST_F(IngameLoginTest, TheScreenWaitsForTheRetriedDownload) {
    ReturningPlayer(4);
    backend->InjectFault("GetPlayerCombinedInfo", Fault::ConnectionLost());
    ASSERT_TRUE(OpenScreen("scene_cold"));
    const float start = eng::Time::unscaledTime();
    // Ten frames are enough for the failure to be noticed, yet the resend has not happened, so the
    // screen must still be waiting.
    RunFrames(10);
    EXPECT_EQ(ColdScreen::built, 0);
    EXPECT_TRUE(PlayFabWriter::DownloadPlayerInfo_isInError);
    RunUntil([] { return ColdScreen::built > 0; }, 120);
    EXPECT_EQ(ColdScreen::built, 1);
    EXPECT_GE(ColdScreen::builtAt - start, 1.0f) << "after the one-second resend";
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 4);
}

// Unlike a failed download, a failed login does not hold the screen back: the continuation runs
// with no session, and no account exists on the backend.
TEST_F(IngameLoginTest, ALoginErrorIsLoggedAndTheScreenGoesOnWithoutASession) {
    backend->InjectFault("LoginWithAndroidDeviceID", Fault::ConnectionLost());
    ASSERT_TRUE(OpenScreen("scene_cold"));
    RunUntil([] { return ColdScreen::built > 0; }, 10);
    EXPECT_EQ(ColdScreen::built, 1);
    EXPECT_FALSE(PlayFabHelper::IsLoggedIn());
    EXPECT_TRUE(eng::Log::Contains("OnPlayfabError "));
    EXPECT_EQ(backend->AccountCount(), 0);
}

TEST_F(IngameLoginTest, TwoScreensAskingAtOnceShareOneLogin) {
    eng::SceneRegistry::Register("scene_two", [] {
        eng::GameObject::Create("Screen")->AddComponent<ColdScreen>();
        eng::GameObject::Create("Overlay")->AddComponent<ColdScreen>();
    });
    ASSERT_TRUE(OpenScreen("scene_two"));
    // Both continuations must run although the second request arrives in the same scene start. One
    // account shows that they did not create two.
    RunUntil([] { return ColdScreen::built == 2; }, 60);
    EXPECT_EQ(ColdScreen::built, 2);
    EXPECT_EQ(backend->AccountCount(), 1);
}

// No frame is run between the call and the check, so the continuation has to run inside LoginThen
// itself.
TEST_F(IngameLoginTest, WhenLoggedInTheContinuationRunsAtOnce) {
    LogIn();
    int ran = 0;
    IngameLogin::LoginThen([&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(IngameLogin::inst.Get(), nullptr) << "no login object is needed";
}

TEST_F(IngameLoginTest, OneLoginObjectPerScene) {
    ASSERT_TRUE(OpenScreen("scene_other"));
    IngameLogin* first = IngameLogin::Inst();
    EXPECT_EQ(IngameLogin::Inst(), first);
    ASSERT_TRUE(OpenScreen("scene_cold"));
    // One frame lets the new scene's screen start and ask for its login before the object is
    // looked up.
    RunFrames(1);
    IngameLogin* second = IngameLogin::Inst();
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second->AuthService.get(), nullptr);

    // The name tells the two origins apart: an object made on demand is called
    // IngameLogin-Instantiated, while this scene supplies its own, called Login.
    eng::SceneRegistry::Register("scene_with_login",
                                 [] { eng::GameObject::Create("Login")->AddComponent<IngameLogin>(); });
    ASSERT_TRUE(OpenScreen("scene_with_login"));
    EXPECT_EQ(IngameLogin::Inst()->gameObject()->name, "Login") << "one placed in a scene is the current one";
}

TEST_F(IngameLoginTest, UnlinkingTheSocialLoginNeedsASocialClient) {
    LogIn();
    bool called = false;
    IngameLogin::Inst()->UnlinkFacebook([&called] { called = true; });
    Settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(eng::Log::Contains("UnlinkFacebookClicked"));
    // The first text is a prefix of this one, so this check is needed to show that the logged-in
    // branch was not entered.
    EXPECT_FALSE(eng::Log::Contains("UnlinkFacebookClicked - is logged in"));
}

namespace {
class IngameSocialTest : public SocialBackendGameTest {};
}  // namespace

TEST_F(IngameSocialTest, UnlinkingTheSocialLoginMakesTheAccountAGuestAgain) {
    const std::string me = LogIn();
    SocialInit();
    // The guest name is built from this field, so it has to hold the id before the unlink.
    PlayFabHelper::currentLoggedInPlayFabID = me;
    std::optional<AddFacebookToLoginResult> linked;
    PlayFabHelper::AddFacebookToLogin([&linked](const AddFacebookToLoginResult& r) { linked = r; });
    RunUntil([&linked] { return linked.has_value(); }, 30);
    ASSERT_EQ(linked->error, AddFacebookToLoginResultError::None);
    // Both fields get values that the unlink must visibly undo.
    PlayFabHelper::facebookIsLinked = true;
    PlayFabHelper::avatarURL = "https://example.test/me.png";

    bool called = false;
    IngameLogin::Inst()->UnlinkFacebook([&called] { called = true; });
    Settle();
    EXPECT_TRUE(called);
    EXPECT_FALSE(services.social->IsLoggedIn());
    EXPECT_FALSE(PlayFabHelper::facebookIsLinked);
    EXPECT_EQ(PlayFabHelper::displayName, "Guest_" + me);
    EXPECT_EQ(PlayFabHelper::avatarURL, "");
    // Asks the backend itself, since the local flag alone would not prove that the link is gone.
    EXPECT_FALSE(backend->PlayerForLogin(svc::backend::LoginIdentityProvider::Facebook, services.social->profile.id));
    EXPECT_TRUE(eng::Log::Contains("UnlinkFacebook success"));
}
