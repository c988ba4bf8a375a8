/*
 * Checks how the backend client turns transport replies into results, errors and session state.
 * Most tests log in through fixture helpers against the local backend; where the exact reply
 * matters, a canned transport takes its place. A successful login sets the session that later
 * calls rely on, while a refused or unreadable one leaves the client logged out. Tests run frames
 * before looking for an answer, because the client delivers it on a later one.
 */
#include "tests/platform/BackendFixture.h"

#include "platform/engine/Log.h"

using namespace svc::backend;

namespace {

// A transport that answers every call with one fixed reply, inside the call.
class CannedTransport : public Transport {
public:
    explicit CannedTransport(Reply reply) : reply_(std::move(reply)) {}
    // Ignores what is asked. Because it answers before returning, holding the answer back until a
    // later frame is left to the client.
    void Call(const std::string&, const std::string&, const std::string&, ReplyHandler reply) override {
        reply(reply_);
    }

private:
    Reply reply_;
};

}  // namespace

TEST_F(BackendTest, ResultsArriveOnALaterFrameAndLoginsSetTheSession) {
    EXPECT_FALSE(client().IsLoggedIn());
    auto login = LoginCustom("device-1");  // Await checks nothing arrives inside the call
    ASSERT_TRUE(login.result);
    EXPECT_TRUE(login.result->NewlyCreated);
    EXPECT_TRUE(client().IsLoggedIn());
    EXPECT_EQ(client().PlayFabId(), login.result->PlayFabId);
    EXPECT_EQ(client().SessionTicket(), login.result->SessionTicket);
    EXPECT_EQ(client().InFlight(), 0);

    // An answer posted during a frame's callbacks waits for the next frame.
    bool second = false;
    client().GetTime([&](const GetTimeResult&) { second = true; }, nullptr);
    // The call counts as in flight until its answer is delivered.
    EXPECT_EQ(client().InFlight(), 1);
    RunFrames(1);
    EXPECT_TRUE(second);
}

TEST_F(BackendTest, SessionTicketsAreNeverLoggedInTheClear) {
    auto login = LoginCustom("device-1");
    ASSERT_TRUE(login.result);
    for (const auto& line : eng::Log::Recent())
        EXPECT_EQ(line.message.find(login.result->SessionTicket), std::string::npos);
    // The player id may be logged, the ticket not. Finding this line also proves that the search
    // above had a login message to look through.
    EXPECT_TRUE(eng::Log::Contains("logged in as " + login.result->PlayFabId));
}

TEST_F(BackendTest, CallsBeforeALoginOrWithoutABackendAnswerAnErrorLater) {
    auto a = Await<GetTimeResult>([&](auto ok, auto err) { client().GetTime(ok, err); });
    ASSERT_TRUE(a.error);
    EXPECT_EQ(a.error->error, ErrorCode::NotAuthenticated);
    // A lost connection is reported with 400, so a missing login must carry another code.
    EXPECT_NE(a.error->httpCode, 400);

    client().SetTransport(nullptr);
    auto b = LoginCustom("device-1");
    ASSERT_TRUE(b.error);
    EXPECT_EQ(b.error->error, ErrorCode::ServiceUnavailable);
}

TEST_F(BackendTest, TitleIdIsFourHexCharactersAndMustMatchTheBackend) {
    EXPECT_FALSE(client().SetTitleId("12345"));
    EXPECT_FALSE(client().SetTitleId("XYZ1"));
    // Four hex characters are accepted here whether or not a backend has that title; the mismatch
    // shows at login.
    EXPECT_TRUE(client().SetTitleId("abcd"));
    auto wrong = LoginCustom("device-1");
    ASSERT_TRUE(wrong.error);
    EXPECT_EQ(wrong.error->error, ErrorCode::InvalidTitleId);
    EXPECT_FALSE(client().IsLoggedIn());
}

TEST_F(BackendTest, AnswersOfAReplacedTransportAreDropped) {
    NewPlayer("device-1");
    backend->InjectFault("GetTime", Fault::Hold());
    bool answered = false;
    // Both handlers set the flag, so a dropped answer means neither a result nor an error.
    client().GetTime([&](const GetTimeResult&) { answered = true; }, [&](const Error&) { answered = true; });
    // Keeps the replaced backend alive, so that it can still release the held answer after the
    // switch.
    auto old = backend;
    InstallBackend();
    old->ReleaseHeld();
    RunFrames(3);
    EXPECT_FALSE(answered);
    // Replacing the transport also ends the session.
    EXPECT_FALSE(client().IsLoggedIn());
}

// Broken answers reach the error callback with one clear log line; nothing else runs.
TEST_F(BackendTest, UnreadableAnswersBecomeOneErrorAndOneLogLine) {
    struct Case {
        const char* name;
        std::string body;
    };
    // The first body breaks off and doesn't parse. The others are valid JSON but lack a needed
    // field or hold a number where text belongs.
    const Case cases[] = {
        {"not JSON", "{\"code\": 200, \"data\": "},
        {"no data", R"({"code": 200, "status": "OK"})"},
        {"wrong type", R"({"code": 200, "data": {"PlayFabId": 42, "SessionTicket": "x"}})"},
        {"no session ticket", R"({"code": 200, "data": {"PlayFabId": "0123456789ABCDEF"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client().SetTransport(std::make_shared<CannedTransport>(Reply{true, 200, c.body, ""}));
        client().SetTitleId("B1C0");
        // The count of exactly one must cover this case alone.
        eng::Log::ClearRecent();
        auto a = LoginCustom("device-1");
        ASSERT_TRUE(a.error);
        EXPECT_EQ(a.error->error, ErrorCode::JsonParseError);
        // The HTTP status stays 200, so callers must go by the error code to notice the failure.
        EXPECT_EQ(a.error->httpCode, 200);
        EXPECT_EQ(eng::Log::Count("is unreadable"), 1);
        EXPECT_FALSE(client().IsLoggedIn());
    }
}

TEST_F(BackendTest, ErrorEnvelopesAndLostConnectionsBecomeErrorReports) {
    client().SetTransport(std::make_shared<CannedTransport>(
        Reply{true, 404,
              R"({"code": 404, "status": "NotFound", "error": "AccountNotFound", "errorCode": 1001,
            "errorMessage": "User not found", "errorDetails": {"CustomId": ["unknown"]}})",
              ""}));
    auto a = LoginCustom("device-1", false);
    ASSERT_TRUE(a.error);
    EXPECT_EQ(a.error->httpCode, 404);
    EXPECT_EQ(a.error->error, ErrorCode::AccountNotFound);
    // The report joins the called path and the message, then adds a line with the field and its
    // detail.
    EXPECT_EQ(a.error->Report(), "/Client/LoginWithCustomID: User not found\nCustomId: unknown");

    client().SetTransport(std::make_shared<CannedTransport>(Reply{true, 502, "<html>Bad gateway</html>", ""}));
    auto gateway = LoginCustom("device-1");
    ASSERT_TRUE(gateway.error);
    EXPECT_EQ(gateway.error->httpCode, 502);
    // A failed status with a body that isn't JSON keeps its 502 and becomes Unknown, not a parse
    // error.
    EXPECT_EQ(gateway.error->error, ErrorCode::Unknown);

    // No connection at all: the transport's status of 0 isn't passed on, and the client reports
    // 400 with ServiceUnavailable instead.
    client().SetTransport(std::make_shared<CannedTransport>(Reply{false, 0, "", ""}));
    auto b = LoginCustom("device-1");
    ASSERT_TRUE(b.error);
    EXPECT_EQ(b.error->httpCode, 400);
    EXPECT_EQ(b.error->error, ErrorCode::ServiceUnavailable);
}
