/*
 * Checks the local social network: initialising, logging in, graph queries, invites, shares and
 * the report that the game was hidden. Init has to finish before a login can succeed, and graph
 * queries need the token that a login gives. Answers come on later frames, so the helpers start a
 * call, wait with Await and return what arrived. Script sets the outcome of a coming call by
 * operation or graph path, which lets tests play out cancelled, failed, lost or unanswered calls.
 */
#include "platform/services/social/LocalSocialNetwork.h"

#include "platform/services/backend/LocalServer.h"
#include "tests/platform/services/ServicesFixture.h"

using namespace svc::social;
using Outcome = LocalSocialNetwork::Outcome;

class LocalSocialNetworkTest : public ServicesTest {
protected:
    LocalSocialNetwork& social() { return *services.social; }
    const std::vector<std::string> kRead = {"public_profile", "email", "user_friends"};

    void InitClient() {
        bool done = false;
        social().Init([&] { done = true; });
        // Completion must wait for a frame, so callers can't rely on being initialised as soon as
        // Init returns.
        EXPECT_FALSE(done);
        RunFrames(1);
        EXPECT_TRUE(done);
    }
    LoginResult LogIn() {
        // The callback holds its own share of the slot, so a late answer still has somewhere to
        // write.
        auto r = std::make_shared<std::optional<LoginResult>>();
        social().LogInWithReadPermissions(kRead, [r](const LoginResult& res) { *r = res; });
        EXPECT_FALSE(r->has_value()) << "answered inside the call";
        EXPECT_TRUE(Await(r));
        return r->value_or(LoginResult{});
    }
    GraphResult Ask(const std::string& query) {
        auto r = std::make_shared<std::optional<GraphResult>>();
        social().Graph(query, HttpMethod::Get, [r](const GraphResult& res) { *r = res; });
        EXPECT_TRUE(Await(r));
        return r->value_or(GraphResult{});
    }
};

TEST_F(LocalSocialNetworkTest, ALoginGivesATokenTheBackendAccepts) {
    // A login made too early is answered with an error text rather than left without an answer.
    EXPECT_FALSE(LogIn().error.empty()) << "login before initialisation";
    InitClient();
    LoginResult login = LogIn();
    ASSERT_TRUE(login.accessToken);
    EXPECT_TRUE(social().IsLoggedIn());
    EXPECT_EQ(social().CurrentAccessToken()->tokenString, login.accessToken->tokenString);
    EXPECT_EQ(login.accessToken->permissions, kRead);
    // The token is a credential, so it must not show up in the log.
    EXPECT_FALSE(eng::Log::Contains(login.accessToken->tokenString));

    auto player = std::make_shared<std::optional<std::string>>();
    svc::backend::LoginWithFacebookRequest r;
    r.AccessToken = login.accessToken->tokenString;
    r.CreateAccount = true;
    // The error callback is left empty: a refused token leaves player unset, and the ASSERT below
    // ends the test before the value is read.
    svc::backend::Client::Default().LoginWithFacebook(r, [player](const auto& res) { *player = res.PlayFabId; }, {});
    ASSERT_TRUE(Await(player));
    // The account is tied to the profile's id, not to the token, which is just the way to prove
    // it.
    EXPECT_EQ(backend->PlayerForLogin(svc::backend::LoginIdentityProvider::Facebook, social().profile.id), **player);

    social().LogOut();
    EXPECT_FALSE(social().CurrentAccessToken());
}

TEST_F(LocalSocialNetworkTest, LoginsCanBeCancelledFailOrHang) {
    InitClient();
    // Outcomes for one operation queue up and are used in order: the first login is cancelled and
    // the second fails.
    social().Script(LocalSocialNetwork::kLogin, Outcome::Cancelled());
    social().Script(LocalSocialNetwork::kLogin, Outcome::Error("network down"));
    EXPECT_TRUE(LogIn().cancelled);
    EXPECT_EQ(LogIn().error, "network down");
    EXPECT_FALSE(social().IsLoggedIn());

    // A held login gives neither success nor error, as when a player leaves the dialog open.
    // Twenty frames are run to show that no answer slips through.
    social().Script(LocalSocialNetwork::kLogin, Outcome::Hold());
    bool answered = false;
    social().LogInWithReadPermissions(kRead, [&](const LoginResult&) { answered = true; });
    RunFrames(20);
    EXPECT_FALSE(answered);
}

TEST_F(LocalSocialNetworkTest, GraphRequestsAnswerFromTheProfile) {
    social().profile.name = "Ada";
    social().profile.pictureUrl = "https://pictures.example/ada.png";
    InitClient();
    EXPECT_FALSE(Ask("/me?fields=name").error.empty()) << "no token yet";
    LogIn();

    // The requested size comes back in the answer, while the address is taken from the profile.
    GraphResult picture = Ask("/me/picture?redirect=false&width=256&height=256&type=square");
    ASSERT_TRUE(picture.result["data"].is_object());
    EXPECT_EQ(picture.result["data"]["url"], "https://pictures.example/ada.png");
    EXPECT_EQ(picture.result["data"]["width"], 256);
    GraphResult me = Ask("/me?fields=id,name,email");
    EXPECT_EQ(me.result["name"], "Ada");
    EXPECT_EQ(me.result["id"], social().profile.id);
    EXPECT_EQ(me.result["email"], social().profile.email);
    // A path the local network doesn't answer gives an error, not an empty result.
    EXPECT_FALSE(Ask("/me/friends").error.empty());

    // Scripts are matched by path without the query. The outcome for /me therefore waits for its
    // own request and isn't used up by the two picture requests.
    social().Script("/me/picture", Outcome::Error("graph down"));
    social().Script("/me/picture", Outcome::Cancelled());
    social().Script("/me", Outcome::Raw(R"({"data": "not a dictionary"})"));
    EXPECT_EQ(Ask("/me/picture?redirect=false").error, "graph down");
    EXPECT_TRUE(Ask("/me/picture?redirect=false").cancelled);
    // Well-formed JSON of an unexpected shape is not an error at this level, so the caller has to
    // check the type of data before using it.
    GraphResult odd = Ask("/me?fields=name");
    EXPECT_TRUE(odd.error.empty());
    EXPECT_TRUE(odd.result["data"].is_string());
}

TEST_F(LocalSocialNetworkTest, InvitesAndSharesAreRecorded) {
    InitClient();
    auto invite = std::make_shared<std::optional<AppRequestResult>>();
    social().AppRequest("Come and play Tollymere with me", "Tollymere", [invite](const auto& r) { *invite = r; });
    ASSERT_TRUE(Await(invite));
    EXPECT_TRUE((*invite)->error.empty());
    ASSERT_EQ(social().AppRequests().size(), 1u);
    EXPECT_EQ(social().AppRequests()[0].title, "Tollymere");

    // Cancelling changes the answer but not the record: the share is still listed with the caption
    // it was sent with.
    social().Script(LocalSocialNetwork::kFeedShare, Outcome::Cancelled());
    auto share = std::make_shared<std::optional<ShareResult>>();
    social().FeedShare({"market://details?id=x", "", "Join me in Tollymere", "code", ""},
                       [share](const auto& r) { *share = r; });
    ASSERT_TRUE(Await(share));
    EXPECT_TRUE((*share)->cancelled);
    EXPECT_EQ(social().Shares()[0].linkCaption, "Join me in Tollymere");
}

TEST_F(LocalSocialNetworkTest, TheClientCanReportHidingTheGame) {
    // Optional, so that a callback that was never made can't pass for a report of false.
    std::optional<bool> shown;
    social().Init({}, [&](bool isGameShown) { shown = isGameShown; });
    social().ReportGameShown(false);
    RunFrames(1);
    EXPECT_EQ(shown, false);
}

TEST_F(LocalSocialNetworkTest, ALostAnswerStillActsAndATimeOutDoesNot) {
    InitClient();
    // Lost: the login happens (the token is current) but its caller never hears of it.
    social().Script(LocalSocialNetwork::kLogin, Outcome::Lost());
    bool heard = false;
    social().LogInWithReadPermissions(kRead, [&heard](const LoginResult&) { heard = true; });
    // Enough frames for an ordinary answer to arrive, so the silence comes from the scripted loss.
    RunFrames(3);
    EXPECT_FALSE(heard);
    EXPECT_TRUE(social().IsLoggedIn());

    social().Script("/me", Outcome::Lost());
    social().Graph("/me?fields=name", HttpMethod::Get, [&heard](const GraphResult&) { heard = true; });
    RunFrames(3);
    EXPECT_FALSE(heard);
    // The query is on record although its answer was lost, which shows that the request itself was
    // made.
    EXPECT_EQ(social().GraphQueries().back(), "/me?fields=name");

    // Unlike a lost answer, a time-out is reported to the caller, with a fixed error text and a
    // null result.
    social().Script("/me", Outcome::TimedOut());
    GraphResult late = Ask("/me?fields=name");
    EXPECT_EQ(late.error, Outcome::kTimedOutText);
    EXPECT_TRUE(late.result.is_null());
}
