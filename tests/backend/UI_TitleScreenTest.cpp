/*
 * Runs the title screen from its silent device login to the hub that Continue opens, against a
 * simulated backend, social network and HTTP layer. On opening, the screen probes for an account
 * of this device and shows the log-in button, the welcome panel with Continue, or an error panel.
 * Continue then runs a chain of backend steps, including the save state download, before a hub
 * loads. Much of the state is static (save state, screen stack, login data, log), so tests that
 * open the title twice reset parts of it in between. Faults for the chain are injected after
 * Continue shows, so that the login does not meet them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameContent.h"
#include "app/PlayFabUIHooks.h"
#include "backend/PlayFabWriter.h"
#include "backend/SplashScreenGoogle.h"
#include "backend/SystemConsts.h"
#include "backend/UI_TitleScreen.h"
#include "backend/UI_TitleScreenLogin.h"
#include "backend/scenes/TitleScreenContent.h"
#include "economy/MaxSDKHandler.h"
#include "foundation/media/ImageCache.h"
#include "foundation/scenes/StartupScenes.h"
#include "foundation/state/AutoSaver.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_InternetTestPanel.h"
#include "tests/support/StandInScreen.h"
#include "platform/engine/Scene.h"
#include "platform/io/Http.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/device/Device.h"
#include "progression/GameEventDef.h"
#include "tests/backend/BackendGameTest.h"

namespace sb = svc::backend;

namespace {

class TitleScreenTest : public SocialBackendGameTest {
protected:
    void SetUp() override {
        SocialBackendGameTest::SetUp();
        tollymere::RegisterSharedTemplates();  // the screens' loading curtain, which navigation needs
        TitleScreenContent::RegisterScene();
        StandInScene::Register(StandInScene::kMainHub, true);
        StandInScene::Register(StandInScene::kFirstTimeHub, true);
    }
    UI_TitleScreenLogin* Login() { return eng::FindObjectOfType<UI_TitleScreenLogin>(); }
    // Takes the whole parent chain into account: an object that is active inside a hidden panel
    // does not count as shown. A missing object counts as hidden.
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
    bool ContinueShown() {
        auto* l = Login();
        // Each link is checked for null, so this can be polled while the title scene is still
        // loading or after it has gone.
        return l && l->buttonContinue && l->buttonContinue->gameObject()->activeInHierarchy();
    }
    // Returns false instead of asserting, so the caller's ASSERT_TRUE stops the test itself; an
    // assertion in here would leave only the helper.
    bool OpenTitle() {
        if (!OpenScreen(SystemConsts::scene_title)) return false;
        RunFrames(1);  // the screen's Start
        return Login() != nullptr;
    }
    // This device's account, made beforehand by another client, with a name and a saved game.
    std::string ReturningPlayer(const std::string& name, bool firstHubShown) {
        sb::Client other;
        const std::string id = CreateThisDevicesAccount(other);
        sb::UpdateUserTitleDisplayNameRequest n;
        n.DisplayName = name;
        other.UpdateUserTitleDisplayName(n, nullptr, nullptr);
        // The rename is sent without callbacks, so settling is what makes sure it is done before
        // the title reads the account.
        Settle();
        SaveState_GameVars saved;
        // Seven marks the backend's copy: a test that finds 7 in the game's state after Continue
        // knows that the download happened.
        saved.progress.numGamesPlayed = 7;
        saved.progress.firstTimeHubBeenShown = firstHubShown;
        SetSaveStateOnBackend(id, saved.ToJson());
        return id;
    }
    // A returning account linked to the social login, whose social client is logged out again.
    void LinkedReturningPlayerLoggedOutOfTheSocialClient() {
        // The order matters: the token comes from a live social login, the link needs that token,
        // and the log-out comes last. The title then finds a linked account with no social session
        // and has to log in silently.
        const std::string token = SocialLogIn();
        ReturningPlayer("Marigold", false);
        sb::Client other;
        // The client inside ReturningPlayer is gone by now, so this one has to sign in for the
        // same device before it can link.
        CreateThisDevicesAccount(other);
        sb::LinkFacebookAccountRequest link;
        link.AccessToken = token;
        other.LinkFacebookAccount(link, nullptr, nullptr);
        Settle();
        services.social->LogOut();
    }
    static std::vector<std::string> BufferedEvents() {
        std::vector<std::string> names;
        // The event buffer may not exist yet; that reads as an empty list.
        if (PlayFabHelper::telemetryEvents)
            for (const auto& e : *PlayFabHelper::telemetryEvents) names.push_back(e.Name);
        return names;
    }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    bool ActiveSceneIs(const std::string& name) {
        auto* s = eng::SceneManager::GetActiveScene();
        // A scene that is already active while a load is still running does not count, so waiting
        // on this ends after the transition.
        return s && s->name == name && !eng::SceneManager::IsLoading();
    }
};

TEST_F(TitleScreenTest, FirstRunOffersLogInOnlyAndLogInCreatesTheAccount) {
    ASSERT_TRUE(OpenTitle());
    auto* login = Login();
    // The button appears once the probe has found no account for this device.
    ASSERT_TRUE(RunUntil([&] { return Shown(login->loginGO); }));
    EXPECT_FALSE(ContinueShown());
    EXPECT_FALSE(Shown(login->loggedInPanelGO));
    EXPECT_FALSE(Shown(login->logInErrorGO));
    // Probing must not create an account; that is left to the player's press.
    EXPECT_EQ(backend->AccountCount(), 0);
    // With nobody logged in there is no state worth keeping, so pausing the app must not save. The
    // Continue test below finds this switched on once the hub is open.
    EXPECT_FALSE(AutoSaver::canSaveDataOnApplicationPause);

    login->LogInClicked();
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    EXPECT_EQ(backend->AccountCount(), 1);
    const std::string id = PlayFabHelper::currentLoggedInPlayFabID;
    ASSERT_FALSE(id.empty());
    // A new account has no name, so one is built from its id and used both in the static login
    // data and on the screen.
    EXPECT_EQ(PlayFabHelper::displayName, "Guest_" + id);
    EXPECT_EQ(login->loggedIn_loggedInText->text, "Hello from Tollymere");
    EXPECT_EQ(login->loggedIn_displayName->text, "Guest_" + id);
    EXPECT_EQ(login->loggedIn_playfabID->text, id);
    EXPECT_TRUE(Shown(login->loggedInPanelGO));
    EXPECT_TRUE(Shown(login->addFacebookHolderGO));
    EXPECT_FALSE(Shown(login->loginGO));
    EXPECT_FALSE(Shown(login->loadingGO));
    // A new account gets its first save state written at once, so a later Continue finds a copy to
    // download.
    EXPECT_TRUE(backend->PlayerData(id, "SaveState").has_value());
    EXPECT_TRUE(eng::Log::Contains("Initial Player save state written"));
}

TEST_F(TitleScreenTest, ReturningPlayerIsWelcomedWithStoredNameAndId) {
    const std::string id = ReturningPlayer("Marigold", false);
    ASSERT_TRUE(OpenTitle());
    auto* login = Login();
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    // A returning player gets a different greeting from the "Hello from Tollymere" of a newly
    // created account.
    EXPECT_EQ(login->loggedIn_loggedInText->text, "Welcome");
    EXPECT_EQ(login->loggedIn_displayName->text, "Marigold");
    EXPECT_EQ(login->loggedIn_playfabID->text, id);
    EXPECT_FALSE(Shown(login->loginGO));
    EXPECT_FALSE(Shown(login->loadingGO));
    EXPECT_EQ(backend->AccountCount(), 1);
    // Without an avatar address the built-in one for the id is shown, not a cached download.
    EXPECT_TRUE(login->avatarCacheKey.empty());
}

// The probe and the silent login use the same backend call, so the two rows differ in which of the
// two attempts fails. Both must end on the error panel, with neither the log-in button nor
// Continue offered.
TEST_F(TitleScreenTest, ProbeAndLoginErrorsShowTheQuitPanel) {
    struct Case {
        const char* name;
        int probeFaults;  // faults before the silent login's own attempt
        bool returning;
        // A part of the error text: the first row looks for the name of the step that failed, the
        // second for the backend's own message.
        std::string expected;
    };
    const Case cases[] = {
        {"probe fails otherwise than not found", 1, false, "LogInWithDeviceID"},
        {"silent login after the probe fails", 0, true, "server on fire"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever the row before left queued, which would otherwise hit this row's probe.
        backend->ClearFaults();
        // The second row needs an existing account, because a silent login follows only if the
        // probe finds one.
        if (c.returning) ReturningPlayer("Rowan", false);
        if (c.probeFaults) {
            // Any error other than "not found" leaves open whether an account exists, so the
            // screen must not offer to create one.
            backend->InjectFault("LoginWithAndroidDeviceID", Fault::Backend(sb::ErrorCode::InvalidParams, "bad"));
        } else {
            // Let the probe through, fail the second login.
            backend->InjectFault("LoginWithAndroidDeviceID", Fault::Hold());
        }
        ASSERT_TRUE(OpenTitle());
        auto* login = Login();
        if (!c.probeFaults) {
            // The fault for the second login may be queued only once the probe is held; queued
            // earlier, the probe itself would take it. Releasing the probe then lets it succeed,
            // and the login after it fails.
            RunUntil([&] { return backend->HeldCount("LoginWithAndroidDeviceID") == 1; });
            backend->InjectFault("LoginWithAndroidDeviceID",
                                 Fault::Backend(sb::ErrorCode::InvalidParams, "server on fire"));
            backend->ReleaseHeld("LoginWithAndroidDeviceID");
        }
        ASSERT_TRUE(RunUntil([&] { return Shown(login->logInErrorGO); }));
        EXPECT_EQ(login->logInErrorText->text.find(c.expected) != std::string::npos, true)
            << login->logInErrorText->text;
        EXPECT_FALSE(Shown(login->loginGO));
        EXPECT_FALSE(ContinueShown());
        EXPECT_FALSE(Shown(login->loadingGO));
    }
    // The second row's error panel is still up here. Quitting also blocks further writes, so a
    // session that never logged in cannot save over anything.
    Login()->LogInQuitClicked();
    EXPECT_TRUE(AutoSaver::disableAllWrites);
    EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(TitleScreenTest, ContinueRunsTheChainAndOpensTheFirstTimeHubOnce) {
    const std::string id = ReturningPlayer("Marigold", false);
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    Login()->OnContinueClicked();
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_mainhub_first_time); }));
    // The account's save state came down before the hub opened.
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 7);
    EXPECT_TRUE(AutoSaver::canSaveDataOnApplicationPause);
    EXPECT_EQ(GlobalUIController::screenStack.size(), 1u);  // the title screen was pushed
    const auto events = BufferedEvents();
    const auto login = std::find(events.begin(), events.end(), "vmr_login");
    ASSERT_NE(login, events.end());
    // The search starts at the login event and not at the beginning, so this also checks that the
    // session start comes after it.
    EXPECT_NE(std::find(login, events.end(), "vmr_session_start"), events.end());
    // After the chain the device must still lead to the same account, not to a newly made one.
    EXPECT_EQ(
        backend->PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice, svc::device::Device::Current().DeviceId()),
        id);
    // The placeholder hub marks the first-time hub as shown, so the next Continue opens the main hub.
    RunFrames(1);
    EXPECT_TRUE(GameVars::saveState.progress.firstTimeHubBeenShown);
}

TEST_F(TitleScreenTest, AFailedDownloadOnContinueShowsTheErrorPanelAndRetryReachesTheHub) {
    PlayFabUIHooks::Install();
    ReturningPlayer("Marigold", false);
    ASSERT_TRUE(OpenTitle());
    auto* panel = eng::FindObjectOfType<UI_InternetTestPanel>(true);
    ASSERT_NE(panel, nullptr) << "the title screen carries the backend-error panel";
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    EXPECT_FALSE(Shown(panel->innerGO));

    // One failure only, so that the request sent by Retry gets through. It is queued after
    // Continue shows, which keeps it for the chain's download.
    backend->InjectFault("GetPlayerCombinedInfo", Fault::Http(500), 1);
    Login()->OnContinueClicked();
    ASSERT_TRUE(RunUntil([&] { return Shown(panel->innerGO); }, 60));
    // Extra frames give a chain that wrongly ignored the failure time to open the hub before the
    // scene is checked.
    RunFrames(30);
    EXPECT_TRUE(ActiveSceneIs(SystemConsts::scene_title)) << "the chain waits for Retry";
    EXPECT_TRUE(Shown(panel->innerGO));

    // A second press starts no second chain beside the waiting one.
    Login()->OnContinueClicked();
    RunFrames(30);
    EXPECT_TRUE(ActiveSceneIs(SystemConsts::scene_title));

    // Pressed through the button and not by calling a method, so the button's wiring is tested as
    // well.
    ASSERT_TRUE(eng::ui::Click(panel->buttonerRetry->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_mainhub_first_time); }));
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 7);
    EXPECT_FALSE(PlayFabWriter::IsInError());

    // Nothing is left to be resent: a later Retry reads no save state over the game being played.
    GameVars::saveState.progress.numGamesPlayed = 8;
    // The backend still has 7. If the failed download were still queued, this retry would read it
    // again and set the 8 back to 7.
    PlayFabWriter::ForceRetryAll();
    Settle();
    RunFrames(5);
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 8);
    // Opening a hub pushes the title on the stack, so a second opening would have made this 2.
    EXPECT_EQ(GlobalUIController::screenStack.size(), 1u) << "the hub was opened once";
}

TEST_F(TitleScreenTest, TheErrorPanelsQuitLeavesTheGameOnTheTitleScreen) {
    ASSERT_TRUE(OpenTitle());
    auto* panel = eng::FindObjectOfType<UI_InternetTestPanel>(true);
    ASSERT_NE(panel, nullptr);
    // Called directly, without a backend error first: quitting must work whatever state the panel
    // is in, and must not go on to a hub.
    panel->QuitPressed();
    EXPECT_TRUE(AutoSaver::disableAllWrites);
    EXPECT_TRUE(eng::Application::quitRequested());
    EXPECT_FALSE(ActiveSceneIs(SystemConsts::scene_mainhub));
}

TEST_F(TitleScreenTest, ContinueOpensMainHubOnceTheFirstTimeHubWasShown) {
    // The flag travels in the backend's save state, so the choice of hub also shows that the
    // download came before the navigation.
    ReturningPlayer("Marigold", true);
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    Login()->OnContinueClicked();
    EXPECT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_mainhub); }));
}

TEST_F(TitleScreenTest, DeviceLinkErrorIsLoggedAndTheChainGoesOn) {
    ReturningPlayer("Marigold", false);
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    // Linking the device is a side step of the chain: a refusal is logged and the hub must open
    // all the same.
    backend->InjectFault("LinkAndroidDeviceID", Fault::Backend(sb::ErrorCode::InvalidParams, "link refused"));
    Login()->OnContinueClicked();
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_mainhub_first_time); }));
    EXPECT_TRUE(eng::Log::Contains("MakeSureTheresADeviceLinked ERR link refused"));
}

TEST_F(TitleScreenTest, ContinueWithoutPushHandleSubscribesNothing) {
    ReturningPlayer("Marigold", false);
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    Login()->OnContinueClicked();
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_mainhub_first_time); }));
    // Without a push handle the messaging set-up is skipped altogether: no listener is registered
    // and its log line does not appear.
    EXPECT_EQ(services.push->TokenListeners(), 0);
    EXPECT_FALSE(eng::Log::Contains("Init Cloud Messaging"));
}

TEST_F(TitleScreenTest, CopyDetailsPutsThePlayerIdOnTheClipboard) {
    const std::string id = ReturningPlayer("Marigold", false);
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    Login()->CopyDetailsClicked();
    EXPECT_EQ(svc::device::Device::Current().ClipboardText(), id);
}

}  // namespace

namespace {

// Starts the game twice on one linked account. Unlike in the log-out helper above, the social
// client stays logged in, which the gift depends on.
TEST_F(TitleScreenTest, SocialLinkGiftIsAwardedOnceWhileTheSocialClientIsLoggedIn) {
    // The gift is for a linked social login.
    const std::string token = SocialLogIn();
    const std::string id = ReturningPlayer("Marigold", false);
    {
        sb::Client other;
        CreateThisDevicesAccount(other);
        sb::LinkFacebookAccountRequest link;
        link.AccessToken = token;
        other.LinkFacebookAccount(link, nullptr, nullptr);
        Settle();
    }
    // Counts the chests in the backend's inventory, not in the game's state; each comparison adds
    // 0 or 1.
    auto chests = [&] {
        int n = 0;
        for (const auto& item : backend->Inventory(id)) n += item.ItemId == "chest.bronze";
        return n;
    };
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Clears the screen stack and navigation state the previous run left, so the second run
        // opens the title like a new start.
        GlobalUIController::ResetState();
        ASSERT_TRUE(OpenTitle());
        InventoryItemDef gift;
        gift.isServerItem = true;
        gift.uniqueIDString = "chest.bronze";
        // The gift is set on the screen's own component, so it has to be set again after every
        // opening and before Continue hands it out.
        Login()->addFacebookItem->rewardItem = gift;
        ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
        Login()->OnContinueClicked();
        ASSERT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_mainhub_first_time); }));
        Settle();
        // Still 1 after the second run: the flag checked below is what keeps the gift from being
        // given again.
        EXPECT_EQ(chests(), 1);
        EXPECT_TRUE(GameVars::saveState.progress.facebookGiftHasBeenGiven);
    }
    EXPECT_EQ(eng::Log::Count("awarding FB reward"), 1);
}

TEST_F(TitleScreenTest, StoredAvatarAddressIsFetchedIntoTheCacheAndShown) {
    const std::string url = "https://pictures.example/marigold.png";
    // A real 2 by 2 picture (four pixels), because the bytes have to decode before they can become
    // a texture.
    const auto png = eng::ImageCodec::EncodePng({2, 2, true, std::vector<eng::Color32>(4)});
    // Only the avatar's address is answered, so a request for a wrong address could not fill the
    // texture.
    eng::Http::SetResponder([&](const std::string& asked) -> std::optional<eng::Http::Response> {
        if (asked == url) return eng::Http::Response{200, png, ""};
        return std::nullopt;
    });
    const std::string id = ReturningPlayer("Marigold", false);
    sb::Client other;
    CreateThisDevicesAccount(other);
    sb::UpdateAvatarUrlRequest avatar;
    avatar.ImageUrl = url;
    other.UpdateAvatarUrl(avatar, nullptr, nullptr);
    Settle();
    ASSERT_TRUE(OpenTitle());
    auto* login = Login();
    ASSERT_TRUE(RunUntil([&] { return login->avatarTexture != nullptr; }));
    // The address is part of the key, so a changed avatar gets a new cache entry and the old
    // picture is not shown for it.
    EXPECT_EQ(login->avatarCacheKey, "Avatar_" + id + "_" + url);
    EXPECT_EQ(login->userAvatarRawImage->texture, login->avatarTexture->name);
    EXPECT_TRUE(ImageCache::FileExists(login->avatarCacheKey, UI_TitleScreenLogin::kAvatarFolder, true));
}

TEST_F(TitleScreenTest, ContinueFetchesTheActiveGameEventsPicturesOnce) {
    // The content address given here is the base of the picture addresses expected below.
    InstallBackend("https://content.example/");
    std::vector<std::string> asked;
    // The cache keeps only what decodes as a picture.
    const auto jpeg = eng::ImageCodec::EncodeJpeg({2, 2, false, std::vector<eng::Color32>(4)}, 90);
    eng::Http::SetResponder([&](const std::string& url) -> std::optional<eng::Http::Response> {
        // Every request is recorded, so comparing the whole list below checks the order and also
        // that the icon was not asked for.
        asked.push_back(url);
        return eng::Http::Response{200, jpeg, ""};
    });
    // The server clock before its first download is the device's.
    const int64_t now = 1780315200000;  // kClockStart
    backend->SetNow({now});
    // Times are in milliseconds: the event began 1 second ago, can be played for another 30
    // minutes and ends in an hour, so it counts as active.
    backend->SetTitleData("ServerGameEventData",
                          R"({"events":[{"uniqueID":"run1","eventID":"fair","numItems":5,"startTimeUnix":)" +
                              std::to_string(now - 1000) + R"(,"endTimeUnix":)" + std::to_string(now + 3600000) +
                              R"(,"playableUntilTimeUnix":)" + std::to_string(now + 1800000) + "}]}");
    // The icon is cached already, so only the other three are fetched.
    ImageCache::WriteFileNow("fair_gameevent_icon.png", GameEventDef::gameEvents, std::vector<uint8_t>{1});
    ReturningPlayer("Marigold", false);
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    Login()->OnContinueClicked();
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_mainhub_first_time); }));
    // The hub does not wait for the pictures, so they may still be loading when it opens. The
    // extra frames let the last file be stored and would let an unwanted fourth request show up.
    RunUntil([&] { return asked.size() >= 3; });
    RunFrames(5);
    EXPECT_EQ(asked, (std::vector<std::string>{"https://content.example/GameEvents/fair/gameevent_won.jpg",
                                               "https://content.example/GameEvents/fair/gameevent_intro.jpg",
                                               "https://content.example/GameEvents/fair/gameevent_lost.jpg"}));
    for (const char* key : {"fair_gameevent_won.jpg", "fair_gameevent_intro.jpg", "fair_gameevent_lost.jpg"})
        EXPECT_TRUE(ImageCache::FileExists(key, GameEventDef::gameEvents, false)) << key;
}

TEST_F(TitleScreenTest, LinkedAccountRefreshesNameAndPictureFromTheSocialGraph) {
    LinkedReturningPlayerLoggedOutOfTheSocialClient();
    const std::string url = "https://pictures.example/local-player.png";
    // Set before the title opens, because the silent social login asks for the picture right after
    // it.
    services.social->profile.pictureUrl = url;
    ASSERT_TRUE(OpenTitle());
    auto* login = Login();
    ASSERT_TRUE(RunUntil([&] { return eng::Log::Contains("FB Logged in after silent login"); }));
    RunFrames(2);
    // The account was stored as "Marigold"; the name from the social graph replaces it on the
    // screen.
    EXPECT_EQ(login->loggedIn_displayName->text, "Local Player");
    EXPECT_EQ(PlayFabHelper::avatarURL, url);
    EXPECT_EQ(login->avatarCacheKey, "Avatar_" + PlayFabHelper::currentLoggedInPlayFabID + "_" + url);
    const auto& queries = services.social->GraphQueries();
    EXPECT_NE(std::find(queries.begin(), queries.end(), UI_LoginAddFacebook::kPictureQuery), queries.end());
    EXPECT_NE(std::find(queries.begin(), queries.end(), UI_LoginAddFacebook::kNameQuery), queries.end());
}

TEST_F(TitleScreenTest, AFailedGraphRequestStillWelcomesThePlayer) {
    LinkedReturningPlayerLoggedOutOfTheSocialClient();
    // Only the picture request fails. The chain must still reach the welcome panel, with the name
    // stored on the account.
    services.social->Script("/me/picture", svc::social::LocalSocialNetwork::Outcome::Error("graph down"));
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    EXPECT_EQ(Login()->loggedIn_displayName->text, "Marigold");
    EXPECT_TRUE(eng::Log::Contains("FB Logged in after silent login"));
}

TEST_F(TitleScreenTest, FromTheSplashThroughContinueTheBackStackLeadsToTheTitleScreen) {
    ReturningPlayer("Marigold", true);
    // Adds the real start-up scenes, so the title is reached from the splash and not opened
    // directly as in the other tests.
    StartupScenes::Register();
    ASSERT_TRUE(OpenScreen("scene_splash"));
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_title) && Login() != nullptr; }));
    RunFrames(1);  // the screen's Start
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    Login()->OnContinueClicked();
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_mainhub); }));
    // The splash must not be on the stack, otherwise going back from the hub would lead to it.
    ASSERT_EQ(GlobalUIController::screenStack, std::vector<std::string>{SystemConsts::scene_title});
    // Buttons stay locked for a while after a transition; going back waits until they are free, as
    // a player would have to.
    ASSERT_TRUE(RunUntil([] { return GlobalUIController::canPressButton; }));
    GlobalUIController::PopScreen();
    EXPECT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_title); }));
    // The start-up objects came with the splash: attribution started and the ad handler lives on.
    EXPECT_TRUE(services.attribution->IsStarted());
    EXPECT_TRUE(MaxSDKHandler::Exists());
}

}  // namespace

namespace {

TEST_F(TitleScreenTest, ASaveTheBackendNeverAnsweredIsSentAtTheNextContinueRatherThanTheOlderCopyRead) {
    const std::string id = ReturningPlayer("Marigold", true);  // the backend's copy: 7 games
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    Login()->OnContinueClicked();
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_mainhub); }));
    Settle();
    // Both sides agree on 7 here, so the 8 below can come only from the level played afterwards.
    ASSERT_EQ(GameVars::saveState.progress.numGamesPlayed, 7);

    // A level over: the local save, then the backend write, which the kill cuts off.
    backend->InjectFault("UpdateUserData", sb::Fault::Hold());
    GameVars::saveState.progress.numGamesPlayed = 8;
    GameVars::LocalThenRemoteSave(nullptr);
    // Time for the local file to be written and the backend write to be sent. The check that
    // follows makes sure the backend still has 7, without which the rest would prove nothing.
    RunFrames(3);
    SaveState_GameVars onBackend;
    ASSERT_TRUE(onBackend.FromJson(backend->PlayerData(id, "SaveState").value_or("")));
    ASSERT_EQ(onBackend.progress.numGamesPlayed, 7);

    // The next start: nothing of this run is left but the files.
    SaveData::ResetRunState();
    // Resetting first wipes the state in memory, so the 8 found after loading can come only from
    // the local file.
    GameVars::DoReset();
    GameVars::LoadLocal();
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 8);
    GlobalUIController::ResetState();
    ASSERT_TRUE(OpenTitle());
    ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
    Login()->OnContinueClicked();
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneIs(SystemConsts::scene_mainhub); }));
    Settle();
    // Continue now meets a backend copy with 7 and a local one with 8 that was never confirmed.
    // Taking the download as usual would lose the level.
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 8) << "the game that was played is kept";
    EXPECT_TRUE(eng::Log::Contains("the local save never reached the backend"));
    // Keeping the 8 in memory is not enough: it must also have been sent, so the backend's copy is
    // read again.
    ASSERT_TRUE(onBackend.FromJson(backend->PlayerData(id, "SaveState").value_or("")));
    EXPECT_EQ(onBackend.progress.numGamesPlayed, 8);
}

}  // namespace

namespace {

TEST_F(TitleScreenTest, ABackendSaveStateThatIsNotUtf8NoLongerHoldsContinueOnTheTitleScreen) {
    struct Case {
        const char* what;
        std::string saved;
        int games;  // after Continue
    };
    // In a C++ literal a hex escape takes in all hex digits that follow it. The bad bytes are
    // therefore followed by a backslash here; a letter from a to f or a digit straight after them
    // would change the byte.
    const Case cases[] = {
        // Inside a string the bad bytes come back as U+FFFD, and the rest of the copy is read.
        {"in a string", "{\"progress\":{\"numGamesPlayed\":9},\"x\":\"\xff\xfe\"}", 9},
        // Elsewhere the copy is unreadable: one log line, and the local state stays.
        {"between keys", "{\"progress\":{\"numGamesPlayed\":9},\xff\"x\":1}", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = ReturningPlayer("Marigold", true);
        // Replaces the valid copy ReturningPlayer has just stored, 7 games included, with this
        // row's raw bytes.
        SetSaveStateOnBackend(id, c.saved);
        // Three different numbers tell the sources apart: 4 is the local save, 9 the damaged
        // backend copy and 7 the replaced one. The run state is reset after saving, so the local
        // file counts as coming from an earlier run.
        GameVars::saveState.progress.numGamesPlayed = 4;
        GameVars::LocalSave();
        SaveData::ResetRunState();
        GlobalUIController::ResetState();
        // Without this the second row would also count log lines from the first.
        eng::Log::ClearRecent();
        ASSERT_TRUE(OpenTitle());
        ASSERT_TRUE(RunUntil([&] { return ContinueShown(); }));
        Login()->OnContinueClicked();
        // The road goes on to a hub.
        ASSERT_TRUE(RunUntil([&] {
            // Either hub will do, because the damaged copies carry no first-time flag and the
            // choice is not what is tested here.
            return ActiveSceneIs(SystemConsts::scene_mainhub_first_time) || ActiveSceneIs(SystemConsts::scene_mainhub);
        }));
        Settle();
        EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, c.games);
        if (c.games == 4) { EXPECT_EQ(eng::Log::Count("SaveState"), 1) << "one line about the unreadable copy"; }
    }
}

}  // namespace
