/*
 * Plays a social network with a single player whose answers a test can script per call. A call is
 * recorded where a record is kept, then its outcome is drawn at once, and the effect and the
 * callback follow from a deferred queue. Login, app requests and shares need a finished Init,
 * while graph requests need only a token when answered from the profile. Issued tokens are also
 * handed to a local backend if one was given. A held call queues nothing; a lost one takes effect
 * but skips its callback.
 */
#include "platform/services/social/LocalSocialNetwork.h"

#include <sstream>

#include "platform/engine/Log.h"
#include "platform/io/Json.h"
#include "platform/services/MaskSecret.h"
#include "platform/services/ServiceSlot.h"
#include "platform/services/backend/LocalServer.h"

namespace svc::social {

using json = nlohmann::json;

namespace {
ServiceSlot<SocialNetwork>& Slot() {
    static ServiceSlot<SocialNetwork> slot([] { return std::make_shared<LocalSocialNetwork>(); });
    return slot;
}

// "a=1&b=2" -> the value of one key ("" when absent).
std::string QueryValue(const std::string& query, const std::string& key) {
    std::stringstream in(query);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        size_t eq = pair.find('=');
        if (pair.substr(0, eq) == key) return eq == std::string::npos ? std::string() : pair.substr(eq + 1);
    }
    return {};
}

// A failed, cancelled or answered result of any kind from a scripted outcome.
template <class Result>
bool Refused(const LocalSocialNetwork::Outcome& o, Result& r) {
    // Returns true when the caller must not fill in a success. An Error without text becomes
    // "error", since an empty one would read as success. Answer, Raw and Lost leave the result
    // untouched and return false.
    if (o.kind == LocalSocialNetwork::Outcome::Kind::Cancelled) r.cancelled = true;
    if (o.kind == LocalSocialNetwork::Outcome::Kind::Error || o.kind == LocalSocialNetwork::Outcome::Kind::TimedOut)
        r.error = o.text.empty() ? "error" : o.text;
    return r.cancelled || !r.error.empty();
}
}  // namespace

SocialNetwork& SocialNetwork::Current() { return Slot().Current(); }
void SocialNetwork::Install(std::shared_ptr<SocialNetwork> network) { Slot().Install(std::move(network)); }

LocalSocialNetwork::LocalSocialNetwork() {
    // Seeded from the system's random source, so that token strings differ from one run to the
    // next.
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    random_.seed(seed);
}
LocalSocialNetwork::~LocalSocialNetwork() = default;

void LocalSocialNetwork::Script(const std::string& call, Outcome outcome, int times) {
    script_.Add(call, std::move(outcome), times);
}

LocalSocialNetwork::Outcome LocalSocialNetwork::Next(const std::string& call) {
    // A call with no scripted outcome succeeds.
    return script_.Next(call).value_or(Outcome::Answer());
}

void LocalSocialNetwork::ReportGameShown(bool isGameShown) {
    later_.Post([this, isGameShown] {
        // The handler is looked up when the call runs, so one set by an Init in between is the one
        // told.
        if (onHideUnity_) onHideUnity_(isGameShown);
    });
}

void LocalSocialNetwork::RegisterTokensWith(const std::shared_ptr<backend::LocalServer>& backend) {
    // A token issued before the backend was known is registered here; later ones are registered at
    // login.
    backend_ = backend;
    if (token_) Register(*token_);
}

void LocalSocialNetwork::Register(const AccessToken& token) {
    // The backend is held weakly, so this client does not keep it alive; without one nothing is
    // registered.
    if (auto backend = backend_.lock()) backend->AddSocialToken(token.tokenString, token.userId, profile.name);
}

void LocalSocialNetwork::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
    // Stored even when the outcome is Hold. An Init without a handler leaves the earlier one in
    // place.
    if (onHideUnity) onHideUnity_ = std::move(onHideUnity);
    if (Next(kInit).kind == Outcome::Kind::Hold) return;
    later_.Post([this, onInitComplete = std::move(onInitComplete)] {
        // Set only when the queued call runs, so a login made straight after Init, before that
        // frame, still gets the not initialised error.
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  std::function<void(const LoginResult&)> onResult) {
    lastPermissions_ = permissions;
    // Before Init has finished, Next is not called, so a scripted login outcome stays available
    // for a later attempt.
    Outcome outcome = initialized_ ? Next(kLogin) : Outcome::Error("The social network client is not initialised");
    if (outcome.kind == Outcome::Kind::Hold) return;
    later_.Post([this, outcome, permissions, onResult = std::move(onResult)] {
        LoginResult r;
        if (!Refused(outcome, r)) {
            // A player already logged in keeps the same token, including the permissions it was
            // first issued with; the newly asked ones do not change it.
            if (!token_) {
                std::ostringstream text;
                text << "local-token-" << std::hex << random_() << random_();
                token_ = AccessToken{text.str(), profile.id, permissions};
                Register(*token_);
                eng::Log::Info("Local social network: logged in, token " + MaskSecret(token_->tokenString));
            }
            r.accessToken = token_;
        }
        // Comes after the token is issued: a lost login leaves IsLoggedIn() true although the
        // caller never hears of it.
        if (outcome.kind == Outcome::Kind::Lost) return;
        if (onResult) onResult(r);
    });
}

void LocalSocialNetwork::LogOut() { token_.reset(); }

void LocalSocialNetwork::AppRequest(const std::string& message, const std::string& title,
                                    std::function<void(const AppRequestResult&)> onResult) {
    // Recorded before the outcome is known, so refused, held and too early requests are listed
    // too.
    appRequests_.push_back({message, title});
    Outcome outcome = initialized_ ? Next(kAppRequest) : Outcome::Error("The social network client is not initialised");
    if (outcome.kind == Outcome::Kind::Hold) return;
    later_.Post([this, outcome, onResult = std::move(onResult)] {
        AppRequestResult r;
        // The counter is shared with FeedShare and rises only on success: a first request ends in
        // 1 and a share after it in "_2".
        if (!Refused(outcome, r)) r.requestId = "local-request-" + std::to_string(++requests_);
        if (outcome.kind == Outcome::Kind::Lost) return;
        if (onResult) onResult(r);
    });
}

void LocalSocialNetwork::FeedShare(const FeedShareRequest& request, std::function<void(const ShareResult&)> onResult) {
    shares_.push_back(request);
    Outcome outcome = initialized_ ? Next(kFeedShare) : Outcome::Error("The social network client is not initialised");
    if (outcome.kind == Outcome::Kind::Hold) return;
    later_.Post([this, outcome, onResult = std::move(onResult)] {
        ShareResult r;
        if (!Refused(outcome, r)) r.postId = profile.id + "_" + std::to_string(++requests_);
        if (outcome.kind == Outcome::Kind::Lost) return;
        if (onResult) onResult(r);
    });
}

void LocalSocialNetwork::Graph(const std::string& query, HttpMethod method,
                               std::function<void(const GraphResult&)> onResult) {
    graphQueries_.push_back(query);
    // The script key is the path alone: "/me?fields=id" looks up "/me". Without a "?" find gives
    // npos and the whole query is the key.
    Outcome outcome = Next(query.substr(0, query.find('?')));
    if (outcome.kind == Outcome::Kind::Hold) return;
    later_.Post([this, query, method, outcome, onResult = std::move(onResult)] {
        GraphResult r;
        // A raw reply skips the token, method and path checks. Its text is kept in rawResult even
        // when it does not parse, in which case result keeps its default.
        if (outcome.kind == Outcome::Kind::Raw) {
            r.rawResult = outcome.text;
            json parsed = eng::json::ParseOrDiscarded<json>(outcome.text);
            if (!parsed.is_discarded()) r.result = std::move(parsed);
        } else if (!Refused(outcome, r)) {
            // Runs on the later frame, so a login or logout since the request decides whether
            // there is a token.
            r = Answer(query, method);
        }
        if (outcome.kind == Outcome::Kind::Lost) return;
        if (onResult) onResult(r);
    });
}

GraphResult LocalSocialNetwork::Answer(const std::string& query, HttpMethod method) const {
    GraphResult r;
    if (!token_) {
        r.error = "An active access token is needed to ask about the current player";
        return r;
    }
    size_t q = query.find('?');
    std::string path = query.substr(0, q);
    std::string params = q == std::string::npos ? std::string() : query.substr(q + 1);
    if (method != HttpMethod::Get) {
        r.error = "Only GET requests are answered";
        return r;
    }
    auto picture = [&] {
        auto size = [&](const char* key) {
            std::string v = QueryValue(params, key);
            // Missing, non-numeric or longer than five digits gives 50: "200" gives 200, "100000"
            // gives 50. The length limit also keeps std::stoi from throwing on a number out of
            // range.
            return v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 5 ? 50
                                                                                                       : std::stoi(v);
        };
        return json{{"data",
                     {{"height", size("height")},
                      {"is_silhouette", profile.pictureUrl.empty()},
                      {"url", profile.pictureUrl},
                      {"width", size("width")}}}};
    };
    if (path == "/me/picture") {
        r.result = picture();
    } else if (path == "/me") {
        std::string fields = QueryValue(params, "fields");
        // Without fields the answer holds id and name. Names must match exactly and unknown ones
        // are left out without an error. A nested picture takes its height and width from the same
        // query parameters as "/me/picture".
        std::stringstream in(fields.empty() ? "id,name" : fields);
        r.result = json::object();
        for (std::string f; std::getline(in, f, ',');) {
            if (f == "id") r.result["id"] = profile.id;
            if (f == "name") r.result["name"] = profile.name;
            if (f == "email") r.result["email"] = profile.email;
            if (f == "picture") r.result["picture"] = picture();
        }
    } else {
        r.error = "Unsupported graph path " + path;
        return r;
    }
    // Made from the finished object, so the text and the parsed result agree; the error returns
    // above leave it unset.
    r.rawResult = r.result.dump();
    return r;
}

}  // namespace svc::social
