/*
 * Checks the object that connects push messaging to the game. It is created on first use and
 * outlives scene changes, subscribes to the push service once the app handle is set, sends the
 * device token to the backend and turns notifications into in-game notices. The tests play the
 * push service themselves: they set the handle, initialise, then deliver a token or message by
 * hand.
 */
#include "backend/SplashScreenGoogle.h"

#include "foundation/state/GameVars.h"
#include "tests/backend/BackendGameTest.h"

namespace {

class SplashScreenGoogleTest : public SocialBackendGameTest {};

TEST_F(SplashScreenGoogleTest, InstCreatesOneHolderThatSurvivesSceneChanges) {
    auto* first = SplashScreenGoogle::Inst();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, SplashScreenGoogle::kCreatedName);
    EXPECT_EQ(SplashScreenGoogle::Inst(), first);
    eng::SceneRegistry::Register("scene_push_other", [] {});
    ASSERT_TRUE(OpenScreen("scene_push_other"));
    EXPECT_EQ(SplashScreenGoogle::Inst(), first);
}

TEST_F(SplashScreenGoogleTest, WithoutAppHandleNothingSubscribesOrLogs) {
    // No handle has been set, so the call returns without subscribing. The tests below call SetApp
    // first for this reason.
    SplashScreenGoogle::Inst()->InitCloudMessagingAfterLogin();
    EXPECT_EQ(services.push->TokenListeners(), 0);
    EXPECT_EQ(services.push->MessageListeners(), 0);
    EXPECT_FALSE(eng::Log::Contains("Init Cloud Messaging"));
}

TEST_F(SplashScreenGoogleTest, TokenIsRegisteredWithBackendAndNeverLoggedInFull) {
    const std::string id = LogIn("push-device");
    ASSERT_FALSE(id.empty());
    services.push->SetApp(svc::push::AppHandle{"tollymere"});
    SplashScreenGoogle::Inst()->InitCloudMessagingAfterLogin();
    EXPECT_TRUE(eng::Log::Contains("Notification  Init Cloud Messaging"));
    const std::string token = "tok-0123456789-abcdefghijklmnop";
    services.push->DeliverToken(token);
    // The token travels to the backend as a request, so the test has to run frames until it is
    // stored.
    ASSERT_TRUE(RunUntil([&] { return backend->PushToken(id).has_value(); }));
    EXPECT_EQ(*backend->PushToken(id), token);
    EXPECT_TRUE(eng::Log::Contains("Notification Received Registration Token: "));
    // The log line announces the token, but the whole text must not appear in it.
    EXPECT_FALSE(eng::Log::Contains(token));
}

TEST_F(SplashScreenGoogleTest, NotificationBecomesNoticeAndDataOnlyMessageIsOnlyLogged) {
    services.push->SetApp(svc::push::AppHandle{"tollymere"});
    SplashScreenGoogle::Inst()->InitCloudMessagingAfterLogin();

    svc::push::MessageReceivedEvent withNotice;
    withNotice.notification = svc::push::Notification{"Free coins", "Come back for 500 coins"};
    withNotice.from = "sender";
    services.push->DeliverMessage(withNotice);
    svc::push::MessageReceivedEvent dataOnly;
    dataOnly.data = {{"campaign", "spring"}, {"k", "v"}};
    services.push->DeliverMessage(dataOnly);
    RunFrames(3);

    // Two messages were delivered but only the one with a notification makes a notice; the other
    // shows up merely as a data count of 2.
    ASSERT_EQ(GameVars::ingameNotifications.size(), 1u);
    EXPECT_EQ(GameVars::ingameNotifications[0].title, "Free coins");
    EXPECT_EQ(GameVars::ingameNotifications[0].body, "Come back for 500 coins");
    EXPECT_TRUE(eng::Log::Contains("Notification opened False"));
    EXPECT_TRUE(eng::Log::Contains("Notification data count 2"));
}

TEST_F(SplashScreenGoogleTest, DestroyedHolderStopsListening) {
    services.push->SetApp(svc::push::AppHandle{"tollymere"});
    auto* holder = SplashScreenGoogle::Inst();
    holder->InitCloudMessagingAfterLogin();
    EXPECT_EQ(services.push->MessageListeners(), 1);
    // Destruction takes effect at once, so the counts can be read without running a frame. A
    // subscription left behind would make the push service call into a destroyed object.
    eng::DestroyImmediate(holder->gameObject());
    EXPECT_EQ(services.push->MessageListeners(), 0);
    EXPECT_EQ(services.push->TokenListeners(), 0);
}

}  // namespace
