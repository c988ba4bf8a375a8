/*
 * Turns typed backend calls into JSON requests and brings each answer back to the main thread as
 * exactly one of two callbacks, a result or an error. The public methods pass their endpoint name
 * and request to Send, which checks the transport and session, and Deliver later sorts the reply
 * into result or failure. Callbacks share the client's state through weak pointers and a
 * generation number, so answers to a destroyed client or a replaced transport are dropped without
 * calling back. A login must succeed first, because every other call is refused without a session
 * ticket.
 */
#include "platform/services/backend/Client.h"

#include <cctype>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Json.h"
#include "platform/services/MaskSecret.h"
#include "platform/services/backend/Wire.h"

namespace svc::backend {

using json = nlohmann::json;

// Held by the client through a shared pointer, while pending callbacks hold only weak ones, so an
// answer that comes after the client is gone finds nothing to touch. The send path and the posted
// callbacks change it without a lock, so it relies on calls being made from the main thread.
struct Client::State {
    std::shared_ptr<Transport> transport;
    std::string titleId;
    // Set together with sessionTicket by a login and cleared together by ForgetSession; a
    // non-empty ticket is what counts as being logged in.
    std::string playFabId;
    std::string sessionTicket;
    // Calls whose callback has not yet been started, including those refused before reaching the
    // transport.
    int inFlight = 0;
    uint64_t generation = 0;  // raised by SetTransport; answers of an older one are dropped
};

namespace {

using StatePtr = std::shared_ptr<Client::State>;
// Reads an answer's data into a result and gives back what to run with it. Reading happens
// before anything of the game runs, so a malformed answer reaches only the error callback.
using Decoder = std::function<std::function<void()>(const json& data)>;

// Session makes Send refuse the call while there is no ticket; None is for the logins, which are
// what obtains one.
enum class Auth { None, Session };

// Splits an answer into a reading step, which may throw on malformed data, and a returned step
// that cannot fail on the data any more. The result sits behind a shared pointer because
// std::function copies its closure, and copies should not duplicate a large result.
template <class Res>
Decoder Decode(Client::OnResult<Res> onResult) {
    return [onResult = std::move(onResult)](const json& data) -> std::function<void()> {
        auto result = std::make_shared<Res>(data.get<Res>());
        return [onResult, result] {
            if (onResult) onResult(*result);
        };
    };
}

// Runs a callback through the main thread's queue under the same rules as a real answer: counted
// in inFlight, and dropped if the client is gone or its transport was replaced in the meantime.
void Hand(const StatePtr& st, std::function<void(Client::State&)> deliver) {
    ++st->inFlight;
    std::weak_ptr<Client::State> weak = st;
    eng::MainThread::Post([weak, gen = st->generation, deliver = std::move(deliver)] {
        auto state = weak.lock();
        if (!state || state->generation != gen) return;
        // Lowered before the callback runs, so a callback that asks InFlight does not count its
        // own call. The local shared pointer keeps the state alive even if the callback destroys
        // the client.
        --state->inFlight;
        deliver(*state);
    });
}

// Refusals found before sending take the posted route too, so callers get them in the same way as
// errors from the backend. An empty onError is allowed.
void Fail(const StatePtr& st, Error error, Client::OnError onError) {
    Hand(st, [error = std::move(error), onError = std::move(onError)](Client::State&) {
        if (onError) onError(error);
    });
}

// A missing field, a null, a string such as "12" or a fraction such as 12.0 all give the fallback;
// only a JSON integer is taken.
int IntField(const json& obj, const char* key, int fallback) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Anything but a JSON string, a missing field included, reads as empty text, so callers test for
// empty instead of catching exceptions.
std::string TextField(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// For answers that came back with status 200 but cannot be used. The reason is logged as well as
// returned, since the caller may have passed no error callback.
Error Unreadable(const std::string& endpoint, int httpCode, const std::string& why) {
    std::string message = "Unreadable answer from the backend: " + why;
    eng::Log::Error("Backend answer to " + endpoint + " is unreadable: " + why);
    Error e;
    e.httpCode = httpCode;
    e.httpStatus = HttpStatusText(httpCode);
    e.error = ErrorCode::JsonParseError;
    e.errorMessage = std::move(message);
    e.apiEndpoint = endpoint;
    return e;
}

// Builds an error from whatever fields the envelope has and never throws over missing or mistyped
// ones. Given an empty object it still yields the HTTP code, a status text and the endpoint.
Error ErrorFromEnvelope(const json& env, int httpCode, const std::string& endpoint) {
    Error e;
    e.httpCode = httpCode;
    e.httpStatus = TextField(env, "status");
    if (e.httpStatus.empty()) e.httpStatus = HttpStatusText(httpCode);
    // -1 marks a missing code. A code of zero or more wins over the name; otherwise the "error"
    // text is looked up, so an envelope with only a name still gets its error code.
    int code = IntField(env, "errorCode", -1);
    e.error = code >= 0 ? static_cast<ErrorCode>(code) : ErrorFromName(TextField(env, "error"));
    e.errorMessage = TextField(env, "errorMessage");
    if (auto it = env.find("errorDetails"); it != env.end() && it->is_object()) {
        // Malformed details are skipped one by one instead of spoiling the error: {"a": ["x", 3],
        // "b": "y"} gives "a" with the single entry "x" and no "b". An empty array still creates
        // its key with an empty list.
        for (const auto& [key, values] : it->items()) {
            if (!values.is_array()) continue;
            auto& list = e.errorDetails[key];
            for (const auto& v : values)
                if (v.is_string()) list.push_back(v.get<std::string>());
        }
    }
    e.apiEndpoint = endpoint;
    return e;
}

// Decides the outcome in a fixed order: not reached, error status, unreadable body, missing data,
// undecodable data, then success. Each failing step returns at once, so one reply never leads to
// two callbacks.
void Deliver(const std::string& endpoint, const Reply& reply, const Decoder& decode, const Client::OnError& onError) {
    auto fail = [&](const Error& e) {
        if (onError) onError(e);
    };
    if (!reply.reached) {
        Error e;
        // No HTTP answer exists here, so the code and status are filled in locally; callers should
        // tell this case by the ServiceUnavailable error, not by the 400.
        e.httpCode = 400;
        e.httpStatus = "ServiceUnavailable";
        e.error = ErrorCode::ServiceUnavailable;
        e.errorMessage = reply.failure.empty() ? "Could not reach the backend" : reply.failure;
        e.apiEndpoint = endpoint;
        fail(e);
        return;
    }
    // A body that is not JSON comes back as a discarded value, which the next line tests together
    // with valid JSON that is not an object, such as a bare array.
    json env = eng::json::ParseOrDiscarded<json>(reply.body);
    bool readable = !env.is_discarded() && env.is_object();
    if (reply.httpCode != 200) {
        // An error status is an error whatever its body says; a gateway's page has no envelope.
        Error e = ErrorFromEnvelope(readable ? env : json::object(), reply.httpCode, endpoint);
        // Gives the caller something to show when the body had no message: a 502 with an HTML page
        // becomes "HTTP 502 " followed by the status text.
        if (e.errorMessage.empty()) e.errorMessage = "HTTP " + std::to_string(reply.httpCode) + " " + e.httpStatus;
        fail(e);
        return;
    }
    if (!readable) {
        fail(Unreadable(endpoint, reply.httpCode, "not a JSON object"));
        return;
    }
    // Even an endpoint with nothing to return has to answer with "data": {}; a null or an array
    // here counts as no data.
    auto data = env.find("data");
    if (data == env.end() || !data->is_object()) {
        fail(Unreadable(endpoint, reply.httpCode, "no data"));
        return;
    }
    // Only the decoding is inside the try. Running the callback there as well would report a JSON
    // exception thrown by the game's own code as an unreadable answer, and call onError after
    // onResult had already started.
    std::function<void()> run;
    try {
        run = decode(*data);
    } catch (const json::exception& ex) {
        fail(Unreadable(endpoint, reply.httpCode, ex.what()));
        return;
    }
    run();
}

// The common path of all calls. A missing transport is reported before a missing session, and both
// refusals go out through Fail without touching the network.
void Send(const StatePtr& st, const char* api, const json& request, Auth auth, Decoder decode,
          Client::OnError onError) {
    std::string endpoint = std::string(wire::kApiPrefix) + api;
    if (!st->transport) {
        Fail(st, MakeError(ErrorCode::ServiceUnavailable, "No backend is set up", endpoint), std::move(onError));
        return;
    }
    if (auth == Auth::Session && st->sessionTicket.empty()) {
        Fail(st, MakeError(ErrorCode::NotAuthenticated, "Must be logged in to call this method", endpoint),
             std::move(onError));
        return;
    }
    ++st->inFlight;
    std::weak_ptr<Client::State> weak = st;
    // The generation is taken at sending time and compared on arrival; if SetTransport ran in
    // between, the two differ and the answer is ignored.
    uint64_t gen = st->generation;
    auto transport = st->transport;  // the call may replace it
    transport->Call(api, request.dump(), st->sessionTicket,
                    [weak, gen, endpoint, decode = std::move(decode), onError = std::move(onError)](Reply reply) {
                        // The transport's callback does nothing but post, so it may come from any
                        // thread; the state is read and changed only in the posted part.
                        eng::MainThread::Post([weak, gen, endpoint, decode, onError, reply = std::move(reply)] {
                            auto state = weak.lock();
                            // A dropped answer calls neither onResult nor onError. inFlight stays
                            // as it is, because SetTransport has already set it to zero.
                            if (!state || state->generation != gen) return;
                            --state->inFlight;
                            Deliver(endpoint, reply, decode, onError);
                        });
                    });
}

// Serializes the request and sends it as a call that needs a session. Res fixes which type the
// answer's data is decoded into.
template <class Req, class Res>
void Call(const StatePtr& st, const char* api, const Req& request, Client::OnResult<Res> onResult,
          Client::OnError onError) {
    Send(st, api, json(request), Auth::Session, Decode<Res>(std::move(onResult)), std::move(onError));
}

template <class Res>
void CallWithoutRequest(const StatePtr& st, const char* api, Client::OnResult<Res> onResult, Client::OnError onError) {
    Call(st, api, EmptyRequest{}, std::move(onResult), std::move(onError));
}

// A login's answer becomes the session before the caller hears of it.
template <class Req>
void Login(const StatePtr& st, const char* api, Req request, Client::OnResult<LoginResult> onResult,
           Client::OnError onError) {
    // A title id in the request wins over the client's own, and only when both are empty is the
    // login refused. The request is taken by value so it can be filled in here.
    if (request.TitleId.empty()) request.TitleId = st->titleId;
    if (request.TitleId.empty()) {
        Fail(st,
             MakeError(ErrorCode::InvalidTitleId, "The backend title identifier is not set",
                       std::string(wire::kApiPrefix) + api),
             std::move(onError));
        return;
    }
    std::weak_ptr<Client::State> weak = st;
    Decoder decode = [weak, onResult = std::move(onResult)](const json& data) -> std::function<void()> {
        auto result = std::make_shared<LoginResult>(data.get<LoginResult>());
        // Thrown as a JSON exception so that Deliver's catch reports it as an unreadable answer.
        // It happens before the session is written, so a failed login leaves any earlier session
        // in place.
        if (result->PlayFabId.empty() || result->SessionTicket.empty())
            throw json::other_error::create(501, "a login result without player id or session ticket", &data);
        return [weak, onResult, result] {
            if (auto state = weak.lock()) {
                // Written before onResult runs, so the callback can start calls that need the
                // session straight away.
                state->playFabId = result->PlayFabId;
                state->sessionTicket = result->SessionTicket;
                eng::Log::Info("Backend: logged in as " + result->PlayFabId + ", session " +
                               MaskSecret(result->SessionTicket));
            }
            if (onResult) onResult(*result);
        };
    };
    Send(st, api, json(request), Auth::None, std::move(decode), std::move(onError));
}

// Exactly four hexadecimal digits in either case: "1A2f" passes, "1A2G" and "12345" do not. The
// characters are read as unsigned because isxdigit is undefined for negative values.
bool IsTitleId(const std::string& text) {
    if (text.size() != 4) return false;
    for (unsigned char c : text)
        if (!std::isxdigit(c)) return false;
    return true;
}

}  // namespace

// A null transport is accepted; calls then fail with ServiceUnavailable until SetTransport
// supplies one.
Client::Client(std::shared_ptr<Transport> transport) : state_(std::make_shared<State>()) {
    state_->transport = std::move(transport);
}

// Releasing the state ends the weak pointers held by pending calls, so their callbacks do not run
// after this.
Client::~Client() = default;

// One client for the whole process, created on first use.
Client& Client::Default() {
    static Client client;
    return client;
}

// Starts afresh with another transport but keeps the title id. With two calls under way, the
// generation goes from 0 to 1 and inFlight from 2 to 0; both late answers then stop at the
// generation check. Resetting the count without raising the generation would let them drive it to
// -2.
void Client::SetTransport(std::shared_ptr<Transport> transport) {
    state_->transport = std::move(transport);
    ++state_->generation;
    state_->inFlight = 0;
    ForgetSession();
}

std::shared_ptr<Transport> Client::GetTransport() const { return state_->transport; }

// A rejected id leaves the previous one in force, so the return value has to be checked.
bool Client::SetTitleId(const std::string& titleId) {
    if (!IsTitleId(titleId)) {
        eng::Log::Error("Backend title identifier \"" + titleId + "\" is not four hexadecimal characters");
        return false;
    }
    state_->titleId = titleId;
    return true;
}

const std::string& Client::TitleId() const { return state_->titleId; }
bool Client::IsLoggedIn() const { return !state_->sessionTicket.empty(); }
// This and the neighbouring getters return references into the live state, so a later login or
// ForgetSession changes the text behind them. Copy the value to keep it.
const std::string& Client::PlayFabId() const { return state_->playFabId; }
const std::string& Client::SessionTicket() const { return state_->sessionTicket; }

// Forgets the session locally and sends nothing to the backend. The generation stays the same, so
// calls already sent are still answered.
void Client::ForgetSession() {
    state_->playFabId.clear();
    state_->sessionTicket.clear();
}

int Client::InFlight() const { return state_->inFlight; }

// The logins differ only in request type and endpoint name; Login handles the title id and the
// session for all of them.
void Client::LoginWithAndroidDeviceID(LoginWithAndroidDeviceIDRequest request, OnResult<LoginResult> onResult,
                                      OnError onError) {
    Login(state_, "LoginWithAndroidDeviceID", std::move(request), std::move(onResult), std::move(onError));
}
void Client::LoginWithIOSDeviceID(LoginWithIOSDeviceIDRequest request, OnResult<LoginResult> onResult,
                                  OnError onError) {
    Login(state_, "LoginWithIOSDeviceID", std::move(request), std::move(onResult), std::move(onError));
}
void Client::LoginWithCustomID(LoginWithCustomIDRequest request, OnResult<LoginResult> onResult, OnError onError) {
    Login(state_, "LoginWithCustomID", std::move(request), std::move(onResult), std::move(onError));
}
void Client::LoginWithFacebook(LoginWithFacebookRequest request, OnResult<LoginResult> onResult, OnError onError) {
    Login(state_, "LoginWithFacebook", std::move(request), std::move(onResult), std::move(onError));
}

// For calls with an EmptyResult, onResult still means that the backend answered 200 with a data
// object. The name passed on is the endpoint itself, so a typo would show up only at run time.
void Client::LinkAndroidDeviceID(const LinkAndroidDeviceIDRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "LinkAndroidDeviceID", r, std::move(ok), std::move(err));
}
void Client::UnlinkAndroidDeviceID(const UnlinkAndroidDeviceIDRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "UnlinkAndroidDeviceID", r, std::move(ok), std::move(err));
}
void Client::LinkIOSDeviceID(const LinkIOSDeviceIDRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "LinkIOSDeviceID", r, std::move(ok), std::move(err));
}
void Client::UnlinkIOSDeviceID(const UnlinkIOSDeviceIDRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "UnlinkIOSDeviceID", r, std::move(ok), std::move(err));
}
void Client::LinkCustomID(const LinkCustomIDRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "LinkCustomID", r, std::move(ok), std::move(err));
}
void Client::UnlinkCustomID(const UnlinkCustomIDRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "UnlinkCustomID", r, std::move(ok), std::move(err));
}
void Client::LinkFacebookAccount(const LinkFacebookAccountRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "LinkFacebookAccount", r, std::move(ok), std::move(err));
}
// Takes no request object; an EmptyRequest is serialized in its place so that the call still has a
// body.
void Client::UnlinkFacebookAccount(OnResult<EmptyResult> ok, OnError err) {
    CallWithoutRequest(state_, "UnlinkFacebookAccount", std::move(ok), std::move(err));
}

// Nothing from the answer is kept in the client, here or in the other getters, so each call asks
// the backend again.
void Client::GetPlayerProfile(const GetPlayerProfileRequest& r, OnResult<GetPlayerProfileResult> ok, OnError err) {
    Call(state_, "GetPlayerProfile", r, std::move(ok), std::move(err));
}
void Client::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& r,
                                        OnResult<UpdateUserTitleDisplayNameResult> ok, OnError err) {
    Call(state_, "UpdateUserTitleDisplayName", r, std::move(ok), std::move(err));
}
void Client::UpdateAvatarUrl(const UpdateAvatarUrlRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "UpdateAvatarUrl", r, std::move(ok), std::move(err));
}
void Client::AddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "AddOrUpdateContactEmail", r, std::move(ok), std::move(err));
}

void Client::GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& r, OnResult<GetPlayerCombinedInfoResult> ok,
                                   OnError err) {
    Call(state_, "GetPlayerCombinedInfo", r, std::move(ok), std::move(err));
}

void Client::GetUserData(const GetUserDataRequest& r, OnResult<GetUserDataResult> ok, OnError err) {
    Call(state_, "GetUserData", r, std::move(ok), std::move(err));
}
// Shares its request and result types with GetUserData; only the endpoint name selects the other
// set of data.
void Client::GetUserReadOnlyData(const GetUserDataRequest& r, OnResult<GetUserDataResult> ok, OnError err) {
    Call(state_, "GetUserReadOnlyData", r, std::move(ok), std::move(err));
}
void Client::UpdateUserData(const UpdateUserDataRequest& r, OnResult<UpdateUserDataResult> ok, OnError err) {
    Call(state_, "UpdateUserData", r, std::move(ok), std::move(err));
}
void Client::GetTitleData(const GetTitleDataRequest& r, OnResult<GetTitleDataResult> ok, OnError err) {
    Call(state_, "GetTitleData", r, std::move(ok), std::move(err));
}

void Client::GetCatalogItems(const GetCatalogItemsRequest& r, OnResult<GetCatalogItemsResult> ok, OnError err) {
    Call(state_, "GetCatalogItems", r, std::move(ok), std::move(err));
}
void Client::GetUserInventory(OnResult<GetUserInventoryResult> ok, OnError err) {
    CallWithoutRequest(state_, "GetUserInventory", std::move(ok), std::move(err));
}
// Sent once. No call is repeated here after a failure, so whether to retry a purchase is up to the
// caller.
void Client::PurchaseItem(const PurchaseItemRequest& r, OnResult<PurchaseItemResult> ok, OnError err) {
    Call(state_, "PurchaseItem", r, std::move(ok), std::move(err));
}
void Client::ConsumeItem(const ConsumeItemRequest& r, OnResult<ConsumeItemResult> ok, OnError err) {
    Call(state_, "ConsumeItem", r, std::move(ok), std::move(err));
}
void Client::ValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& r,
                                        OnResult<ValidateGooglePlayPurchaseResult> ok, OnError err) {
    Call(state_, "ValidateGooglePlayPurchase", r, std::move(ok), std::move(err));
}
void Client::GetContentDownloadUrl(const GetContentDownloadUrlRequest& r, OnResult<GetContentDownloadUrlResult> ok,
                                   OnError err) {
    Call(state_, "GetContentDownloadUrl", r, std::move(ok), std::move(err));
}

void Client::GetPlayerStatistics(const GetPlayerStatisticsRequest& r, OnResult<GetPlayerStatisticsResult> ok,
                                 OnError err) {
    Call(state_, "GetPlayerStatistics", r, std::move(ok), std::move(err));
}
void Client::UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "UpdatePlayerStatistics", r, std::move(ok), std::move(err));
}
void Client::GetLeaderboard(const GetLeaderboardRequest& r, OnResult<GetLeaderboardResult> ok, OnError err) {
    Call(state_, "GetLeaderboard", r, std::move(ok), std::move(err));
}
// Answers with the same result type as GetLeaderboard, so one handler can serve both.
void Client::GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& r, OnResult<GetLeaderboardResult> ok,
                                        OnError err) {
    Call(state_, "GetLeaderboardAroundPlayer", r, std::move(ok), std::move(err));
}

void Client::AddFriend(const AddFriendRequest& r, OnResult<AddFriendResult> ok, OnError err) {
    Call(state_, "AddFriend", r, std::move(ok), std::move(err));
}
void Client::RemoveFriend(const RemoveFriendRequest& r, OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "RemoveFriend", r, std::move(ok), std::move(err));
}
void Client::GetFriendsList(const GetFriendsListRequest& r, OnResult<GetFriendsListResult> ok, OnError err) {
    Call(state_, "GetFriendsList", r, std::move(ok), std::move(err));
}

void Client::ExecuteCloudScript(const ExecuteCloudScriptRequest& r, OnResult<ExecuteCloudScriptResult> ok,
                                OnError err) {
    Call(state_, "ExecuteCloudScript", r, std::move(ok), std::move(err));
}

void Client::WriteTelemetryEvents(const WriteEventsRequest& r, OnResult<WriteEventsResponse> ok, OnError err) {
    Call(state_, "WriteTelemetryEvents", r, std::move(ok), std::move(err));
}
// Needs a login although it sends no data: like every call but the logins it goes through the
// session check, and before a login it ends in NotAuthenticated.
void Client::GetTime(OnResult<GetTimeResult> ok, OnError err) {
    CallWithoutRequest(state_, "GetTime", std::move(ok), std::move(err));
}
void Client::GetTitleNews(const GetTitleNewsRequest& r, OnResult<GetTitleNewsResult> ok, OnError err) {
    Call(state_, "GetTitleNews", r, std::move(ok), std::move(err));
}
void Client::WritePlayerEvent(const WriteClientPlayerEventRequest& r, OnResult<WriteEventResponse> ok, OnError err) {
    Call(state_, "WritePlayerEvent", r, std::move(ok), std::move(err));
}
void Client::GetPlayerTrades(const GetPlayerTradesRequest& r, OnResult<GetPlayerTradesResponse> ok, OnError err) {
    Call(state_, "GetPlayerTrades", r, std::move(ok), std::move(err));
}
void Client::OpenTrade(const OpenTradeRequest& r, OnResult<OpenTradeResponse> ok, OnError err) {
    Call(state_, "OpenTrade", r, std::move(ok), std::move(err));
}
void Client::GetPlayerSegments(OnResult<GetPlayerSegmentsResult> ok, OnError err) {
    CallWithoutRequest(state_, "GetPlayerSegments", std::move(ok), std::move(err));
}
void Client::AndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& r,
                                                       OnResult<EmptyResult> ok, OnError err) {
    Call(state_, "AndroidDevicePushNotificationRegistration", r, std::move(ok), std::move(err));
}

}  // namespace svc::backend
