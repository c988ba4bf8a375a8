#pragma once
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/services/Deferred.h"
#include "platform/services/OutcomeScript.h"
#include "platform/services/social/SocialNetwork.h"

namespace svc::backend {
class LocalServer;
}

namespace svc::social {

// The social network stand-in: one player (Profile) who logs in when asked, unless a test
// scripts otherwise. Graph requests answer "/me" (fields id, name, email, picture) and
// "/me/picture" from the profile.
class LocalSocialNetwork : public SocialNetwork {
public:
    struct Profile {
        std::string id = "1000000000000001";
        std::string name = "Local Player";
        std::string email = "player@example.invalid";
        std::string pictureUrl;
    };

    // Raw answers a graph request with this reply text as it stands (broken or odd replies).
    struct Outcome {
        // Lost: carried out (a login's token issued, a request sent), then no answer ever comes.
        // TimedOut: not carried out; answers the error a client gives when no answer came in time.
        enum class Kind { Answer, Cancelled, Error, Raw, Hold, Lost, TimedOut };
        Kind kind = Kind::Answer;
        std::string text;
        static Outcome Answer() { return {}; }
        static Outcome Cancelled() { return {Kind::Cancelled, ""}; }
        static Outcome Error(std::string error) { return {Kind::Error, std::move(error)}; }
        static Outcome Raw(std::string reply) { return {Kind::Raw, std::move(reply)}; }
        static Outcome Hold() { return {Kind::Hold, ""}; }  // never answers
        static Outcome Lost() { return {Kind::Lost, ""}; }
        static Outcome TimedOut() { return {Kind::TimedOut, kTimedOutText}; }
        static constexpr const char* kTimedOutText = "The request timed out";
    };
    // Keys of Script: these calls, or a graph path ("/me", "/me/picture"; "" for any call).
    static constexpr const char* kInit = "init";
    static constexpr const char* kLogin = "login";
    static constexpr const char* kAppRequest = "apprequest";
    static constexpr const char* kFeedShare = "feedshare";

    struct AppRequestRecord {
        std::string message, title;
    };

    LocalSocialNetwork();
    ~LocalSocialNetwork() override;

    Profile profile;
    // Init takes Answer or Hold.
    void Script(const std::string& call, Outcome outcome, int times = 1);
    // The client covers the game (false) or gives it back (true), as when its login opens.
    void ReportGameShown(bool isGameShown);
    // Every token this client issues (and the current one) becomes a valid social login of the
    // local backend.
    void RegisterTokensWith(const std::shared_ptr<backend::LocalServer>& backend);

    const std::vector<AppRequestRecord>& AppRequests() const { return appRequests_; }
    const std::vector<FeedShareRequest>& Shares() const { return shares_; }
    const std::vector<std::string>& GraphQueries() const { return graphQueries_; }
    const std::vector<std::string>& LastLoginPermissions() const { return lastPermissions_; }

    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity = {}) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return token_.has_value(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> onResult) override;
    std::optional<AccessToken> CurrentAccessToken() const override { return token_; }
    void LogOut() override;
    void AppRequest(const std::string& message, const std::string& title,
                    std::function<void(const AppRequestResult&)> onResult) override;
    void FeedShare(const FeedShareRequest& request, std::function<void(const ShareResult&)> onResult) override;
    void Graph(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> onResult) override;

private:
    Outcome Next(const std::string& call);
    GraphResult Answer(const std::string& query, HttpMethod method) const;
    void Register(const AccessToken& token);

    bool initialized_ = false;
    std::function<void(bool)> onHideUnity_;
    std::optional<AccessToken> token_;
    std::weak_ptr<backend::LocalServer> backend_;
    std::vector<AppRequestRecord> appRequests_;
    std::vector<FeedShareRequest> shares_;
    std::vector<std::string> graphQueries_, lastPermissions_;
    int requests_ = 0;
    OutcomeScript<Outcome> script_;
    std::mt19937_64 random_;
    Deferred later_;
};

}  // namespace svc::social
