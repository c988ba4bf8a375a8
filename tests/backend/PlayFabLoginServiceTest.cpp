/*
 * Drives the login service against the test backend and checks which account a login reaches, what
 * the handlers receive and what enters the log. Requests are answered later, while frames run, so
 * a test installs its handlers, sends, waits and only then looks. The handlers must be in place
 * before the request goes out. The backend's own account tables are compared with the answers, so
 * a login that reports success without reaching the right player still fails.
 */
#include <gtest/gtest.h>

#include "backend/PlayFabLoginService.h"
#include "backend/SystemConsts.h"
#include "platform/services/device/Device.h"
#include "tests/backend/BackendGameTest.h"

namespace sb = svc::backend;

namespace {

// One login's outcome, as the handlers saw it.
struct Outcome {
    std::optional<sb::LoginResult> result;
    std::optional<sb::Error> error;
    // Sampled inside the error handler, because a check made after the wait could not tell whether
    // the report was logged before or after the handler ran.
    bool errorWasLoggedFirst = false;
    bool arrived() const { return result || error; }
};

class PlayFabLoginServiceTest : public BackendGameTest {
protected:
    // Points the service's handlers at a new Outcome. The lambdas share its ownership, so it lives
    // on after this call and after `watched` moves to another one. Call it before each login that
    // Await follows: with the old outcome in place arrived() would already be true, and Await
    // would return the previous answer at once.
    void Watch(PlayFabLoginService& service) {
        auto outcome = std::make_shared<Outcome>();
        service.OnLoginSuccess = [outcome](const sb::LoginResult& r) { outcome->result = r; };
        service.OnPlayFabError = [outcome](const sb::Error& e) {
            outcome->error = e;
            outcome->errorWasLoggedFirst = eng::Log::Contains(e.Report());
        };
        watched = outcome;
    }
    // Returns a copy, so a later Watch does not disturb an outcome a test still holds. If neither
    // handler ran within the limit both optionals are empty, which is why callers assert
    // has_value() before they dereference.
    Outcome Await() {
        RunUntil([this] { return watched->arrived(); }, 30);
        return *watched;
    }
    std::shared_ptr<Outcome> watched;
    PlayFabLoginService service;
};

}  // namespace

TEST_F(PlayFabLoginServiceTest, ADeviceLoginThatMayNotCreateFindsNoAccountOnAFreshBackend) {
    Watch(service);
    // The three logins share one backend. The first may not create and leaves 0 accounts, the
    // second creates one, and the third, which again may not create, finds that same player and
    // leaves the count at 1.
    service.LogInWithDeviceID(false, "");
    Outcome probe = Await();
    ASSERT_TRUE(probe.error.has_value());
    EXPECT_EQ(probe.error->error, sb::ErrorCode::AccountNotFound);
    // The number is checked beside the enumerator, so that renumbering the enum is noticed.
    EXPECT_EQ(static_cast<int>(probe.error->error), 1001);
    EXPECT_TRUE(probe.errorWasLoggedFirst) << "the device login logs the report before the handler runs";
    EXPECT_EQ(backend->AccountCount(), 0);

    Watch(service);
    service.LogInWithDeviceID(true, "");
    Outcome created = Await();
    ASSERT_TRUE(created.result.has_value());
    EXPECT_TRUE(created.result->NewlyCreated);
    // The service keeps the ticket of the answer for itself, beside handing the result to the
    // handler.
    EXPECT_EQ(service.sessionTicket, created.result->SessionTicket);
    EXPECT_EQ(
        backend->PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice, svc::device::Device::Current().DeviceId()),
        created.result->PlayFabId);
    ASSERT_TRUE(created.result->InfoResultPayload.has_value()) << "every login asks for the profile and account";
    EXPECT_TRUE(created.result->InfoResultPayload->AccountInfo.has_value());

    Watch(service);
    service.LogInWithDeviceID(false, "");
    Outcome again = Await();
    ASSERT_TRUE(again.result.has_value());
    EXPECT_FALSE(again.result->NewlyCreated);
    EXPECT_EQ(again.result->PlayFabId, created.result->PlayFabId);
    EXPECT_EQ(backend->AccountCount(), 1);
}

TEST_F(PlayFabLoginServiceTest, AnOverrideIdIsUsedInsteadOfTheDeviceId) {
    Watch(service);
    service.LogInWithDeviceID(true, "another-phone");
    ASSERT_TRUE(Await().result.has_value());
    EXPECT_TRUE(backend->PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice, "another-phone").has_value());
    // The first lookup alone would also pass if the login had registered both ids; this one shows
    // that the device's own id was left out.
    EXPECT_FALSE(
        backend->PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice, svc::device::Device::Current().DeviceId())
            .has_value());
}

TEST_F(PlayFabLoginServiceTest, TestLoginsNeverCreateAnAccount) {
    // The return value tells whether a request was started, and the in-flight count confirms it
    // for None.
    EXPECT_FALSE(service.LogInTest("x", FacebookLoginLinkedAccountType::None));
    EXPECT_EQ(PlayFabHelper::Client().InFlight(), 0) << "None sends nothing";
    Watch(service);
    EXPECT_TRUE(service.LogInTest("custom-1", FacebookLoginLinkedAccountType::Custom));
    Outcome outcome = Await();
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->error, sb::ErrorCode::AccountNotFound);

    // The fixture's login creates the account under this custom id, so the same call that has just
    // failed now succeeds. Only the account's existence has changed in between.
    LogIn("custom-1");
    Watch(service);
    EXPECT_TRUE(service.LogInTest("custom-1", FacebookLoginLinkedAccountType::Custom));
    EXPECT_TRUE(Await().result.has_value());
}

TEST_F(PlayFabLoginServiceTest, TheSocialLoginNeedsAReadySocialClientAndATicket) {
    Watch(service);
    // A ticket is present here, so it is the social client that holds the login back. The logged
    // message names the possible reasons together and must not quote the ticket.
    service.authTicket = "token-abcdefghijklmnop";
    service.LogInWithFacebook(true);
    // A fixed number of frames, since no answer is expected and Await would only run out its
    // limit.
    RunFrames(5);
    EXPECT_FALSE(watched->arrived()) << "no handler runs";
    EXPECT_EQ(PlayFabHelper::Client().InFlight(), 0);
    EXPECT_TRUE(eng::Log::Contains("LogIn with facebook error - not initialised or logged in or empty ticket"));
    EXPECT_FALSE(eng::Log::Contains("token-abcdefghijklmnop"));
}

TEST_F(PlayFabLoginServiceTest, TheProfileFillsTheClientsState) {
    const std::string me = LogIn();
    PlayFabHelper::currentLoggedInPlayFabID = me;
    PlayFabHelper::WriteDisplayNameToPlayfab("Sam Smith", nullptr, false);
    PlayFabHelper::SetAvatarURLAndUpdateServer("https://example.test/a.png", nullptr);
    Settle();
    // Emptied on the client after the server has stored them, so the id and the avatar address
    // checked below must have come from the profile answer.
    PlayFabHelper::avatarURL.clear();
    PlayFabHelper::currentLoggedInPlayFabID.clear();
    bool ok = false;
    service.GetPlayerProfile([&ok](const sb::GetPlayerProfileResult&) { ok = true; }, nullptr);
    Settle();
    ASSERT_TRUE(ok);
    EXPECT_EQ(PlayFabHelper::currentLoggedInPlayFabID, me);
    EXPECT_EQ(PlayFabHelper::displayName, "Sam Smith");
    EXPECT_EQ(PlayFabHelper::avatarURL, "https://example.test/a.png");
    EXPECT_FALSE(PlayFabHelper::facebookIsLinked);

    bool failed = false;
    backend->InjectFault("GetPlayerProfile", Fault::Http(500));
    // Either handler may be null when the other outcome is the one that arrives: the call above
    // passes no error handler, this one no success handler.
    service.GetPlayerProfile(nullptr, [&failed] { failed = true; });
    Settle();
    EXPECT_TRUE(failed);
}

TEST_F(PlayFabLoginServiceTest, LinksAndUnlinksOfTheDevice) {
    const std::string me = LogIn("custom-1");
    bool linked = false;
    // The player logged in with a custom id, so the link adds the device as a second way into the
    // same account, and the lookup by device id must give that same player.
    service.LinkDeviceToAccount([&linked] { linked = true; }, nullptr, false);
    Settle();
    ASSERT_TRUE(linked);
    EXPECT_EQ(
        backend->PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice, svc::device::Device::Current().DeviceId()),
        me);

    bool called = false;
    service.UnlinkAccount([&called] { called = true; }, nullptr, "custom-1", FacebookLoginLinkedAccountType::None);
    Settle();
    EXPECT_FALSE(called) << "None starts nothing and calls nothing";

    // With the account type left at its default the device's link is removed, as the lookup below
    // confirms.
    service.UnlinkAccount([&called] { called = true; }, std::string());
    Settle();
    EXPECT_TRUE(called);
    EXPECT_FALSE(
        backend->PlayerForLogin(sb::LoginIdentityProvider::AndroidDevice, svc::device::Device::Current().DeviceId())
            .has_value());

    // Reset first, because the unlink before left it true. The callback means that the attempt has
    // ended, not that something was unlinked.
    called = false;
    service.UnlinkAccount([&called] { called = true; }, "never-linked");
    Settle();
    EXPECT_TRUE(called) << "called after an error too";
}

TEST_F(PlayFabLoginServiceTest, TheTitleIdIsASetting) {
    // The title id is static state shared with the other tests, so the seeded one is kept here and
    // put back at the end.
    const std::string seeded = PlayFabHelper::Client().TitleId();
    SystemConsts::titleID = "A1B2";
    PlayFabLoginService::InitPlayfab();
    EXPECT_EQ(PlayFabHelper::Client().TitleId(), "A1B2");
    SystemConsts::titleID = "not-hex";
    PlayFabLoginService::InitPlayfab();
    EXPECT_EQ(PlayFabHelper::Client().TitleId(), "A1B2") << "a malformed setting is refused";
    SystemConsts::titleID = seeded;
    PlayFabLoginService::InitPlayfab();
    EXPECT_EQ(PlayFabHelper::Client().TitleId(), seeded);
}

TEST_F(PlayFabLoginServiceTest, SessionTicketsNeverReachTheLog) {
    Watch(service);
    service.LogInWithDeviceID(true, "");
    ASSERT_TRUE(Await().result.has_value());
    // Guards the search below: an empty ticket would be found in every line, and a very short one
    // could match by chance.
    ASSERT_GE(service.sessionTicket.size(), 16u);
    for (const auto& line : eng::Log::Recent())
        EXPECT_EQ(line.message.find(service.sessionTicket), std::string::npos) << line.message;
}

TEST_F(PlayFabLoginServiceTest, AnAnswerAfterTheServiceIsGoneIsDropped) {
    auto shortLived = std::make_unique<PlayFabLoginService>();
    bool reached = false;
    shortLived->OnLoginSuccess = [&reached](const sb::LoginResult&) { reached = true; };
    shortLived->LogInWithDeviceID(true, "");
    // The service is destroyed before any frame runs, so the answer can only arrive after its end.
    // A callback that still used the service would touch freed memory.
    shortLived.reset();
    Settle();
    EXPECT_FALSE(reached);
}

namespace {
// Uses the social fixture, whose network can log a player in; the plain fixture above has no ready
// social client.
class SocialLoginTest : public SocialBackendGameTest {};
}  // namespace

TEST_F(SocialLoginTest, TheSocialLoginSendsTheTicketAndDoesNotLogItsErrors) {
    PlayFabLoginService service;
    service.authTicket = SocialLogIn();
    ASSERT_FALSE(service.authTicket.empty());
    ASSERT_TRUE(PlayFabHelper::IsFacebookReady());
    std::optional<svc::backend::LoginResult> result;
    service.OnLoginSuccess = [&result](const svc::backend::LoginResult& r) { result = r; };
    service.LogInWithFacebook(true);
    Settle();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->NewlyCreated);
    EXPECT_EQ(backend->PlayerForLogin(svc::backend::LoginIdentityProvider::Facebook, services.social->profile.id),
              result->PlayFabId);

    // Installed only for the second login. Had the first one failed, its result would have stayed
    // empty and the test would have stopped above.
    std::optional<svc::backend::Error> error;
    service.OnPlayFabError = [&error](const svc::backend::Error& e) { error = e; };
    service.authTicket = "not-a-token-of-the-network";
    // Cleared so that the log checks below cover the refused login alone.
    eng::Log::ClearRecent();
    service.LogInWithFacebook(false);
    Settle();
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(eng::Log::Contains(error->Report())) << "the social login passes its error on unlogged";
    for (const auto& line : eng::Log::Recent())
        EXPECT_EQ(line.message.find("not-a-token-of-the-network"), std::string::npos) << line.message;
}
