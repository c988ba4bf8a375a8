#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace svc::social {

// A login of the player with the social network. The token string is a secret: never log it.
struct AccessToken {
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
};

// Every answer says whether it was cancelled or failed (`error` not empty) or carries its result.
struct LoginResult {
    std::optional<AccessToken> accessToken;
    bool cancelled = false;
    std::string error;
};

struct GraphResult {
    nlohmann::json result;  // the reply's JSON (an object when it read; null when it did not)
    std::string rawResult;
    bool cancelled = false;
    std::string error;
};

struct AppRequestResult {
    std::string requestId;
    std::vector<std::string> to;
    bool cancelled = false;
    std::string error;
};

struct FeedShareRequest {
    std::string link, linkName, linkCaption, linkDescription, picture;
};
struct ShareResult {
    std::string postId;
    bool cancelled = false;
    std::string error;
};

enum class HttpMethod { Get, Post, Delete };

// The social network's client: login, invites, feed posts and graph requests for the player.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    // The installed client; a local stand-in (LocalSocialNetwork) unless one was installed.
    static SocialNetwork& Current();
    static void Install(std::shared_ptr<SocialNetwork> network);

    // onHideUnity is told when the client covers the game (false) or gives it back (true).
    // Either handler may be empty.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity = {}) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> onResult) = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void LogOut() = 0;
    virtual void AppRequest(const std::string& message, const std::string& title,
                            std::function<void(const AppRequestResult&)> onResult) = 0;
    virtual void FeedShare(const FeedShareRequest& request, std::function<void(const ShareResult&)> onResult) = 0;
    // query: a graph path with its query string ("/me?fields=name").
    virtual void Graph(const std::string& query, HttpMethod method,
                       std::function<void(const GraphResult&)> onResult) = 0;
};

}  // namespace svc::social
