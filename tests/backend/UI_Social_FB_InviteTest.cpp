/*
 * Calls the invite handler on a bare component and compares two separate traces: the app requests
 * recorded by the local social network, and the click counter in the save state. Outcomes are
 * scripted before the press, and a few frames run afterwards so that the answer can come back.
 */
#include "backend/UI_Social_FB_Invite.h"

#include <gtest/gtest.h>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "tests/backend/BackendGameTest.h"

namespace {

using Outcome = svc::social::LocalSocialNetwork::Outcome;

class SocialFBInviteTest : public SocialBackendGameTest {
protected:
    void SetUp() override {
        SocialBackendGameTest::SetUp();
        GameVars::DoReset();
        auto* root = eng::GameObject::Create("Invite");
        invite = root->AddComponent<UI_Social_FB_Invite>();
        invite->storylineSocialHubNotLoggedIn.titleText = "Log in first";
    }
    UI_Social_FB_Invite* invite = nullptr;
};

TEST_F(SocialFBInviteTest, WithoutASocialLoginNothingIsSent) {
    invite->InvitePressed();
    RunFrames(3);
    EXPECT_TRUE(services.social->AppRequests().empty());
    EXPECT_EQ(GameVars::saveState.stats.social_invites_clicked, 0);
}

TEST_F(SocialFBInviteTest, AnInviteIsCountedWhateverItsAnswer) {
    SocialLogIn();
    // Two outcomes are scripted for three presses, so the loop covers a cancelled answer, a
    // timed-out one and the network's unscripted one.
    services.social->Script(svc::social::LocalSocialNetwork::kAppRequest, Outcome::Cancelled());
    services.social->Script(svc::social::LocalSocialNetwork::kAppRequest, Outcome::TimedOut());
    for (int i = 0; i < 3; ++i) {
        invite->InvitePressed();
        RunFrames(3);
    }
    ASSERT_EQ(services.social->AppRequests().size(), 3u);
    EXPECT_EQ(services.social->AppRequests()[0].message, "Come and play Tollymere with me");
    EXPECT_EQ(services.social->AppRequests()[0].title, "Tollymere");
    EXPECT_EQ(GameVars::saveState.stats.social_invites_clicked, 3);
    EXPECT_TRUE(eng::Log::Contains("FB.AppRequest done The request timed out"));
}

TEST_F(SocialFBInviteTest, AnInviteWhoseAnswerIsLostIsSentButNotCounted) {
    SocialLogIn();
    // The request is recorded but its answer doesn't arrive, so the 0 below shows that the counter
    // moves with the answer and not with the press.
    services.social->Script(svc::social::LocalSocialNetwork::kAppRequest, Outcome::Lost());
    invite->InvitePressed();
    RunFrames(3);
    EXPECT_EQ(services.social->AppRequests().size(), 1u);
    EXPECT_EQ(GameVars::saveState.stats.social_invites_clicked, 0);
}

}  // namespace
