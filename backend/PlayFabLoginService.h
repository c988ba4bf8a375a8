#pragma once
#include <functional>
#include <memory>
#include <string>

#include "backend/FacebookLoginLinkedAccountType.h"
#include "platform/services/backend/Client.h"
#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"

// The thin layer through which the game signs in to its backend and links or unlinks login
// identities. Every login reports to the two handler fields as they are set when its reply
// arrives; callers set both just before they start a login.
class PlayFabLoginService {
public:
    using LoginSuccess = std::function<void(const svc::backend::LoginResult&)>;
    using LoginError = std::function<void(const svc::backend::Error&)>;

    // The session ticket of this service's last successful login. Never logged.
    std::string sessionTicket;
    // The social access token the next social login sends. Never logged.
    std::string authTicket;
    svc::backend::GetPlayerCombinedInfoRequestParams InfoRequestParams;
    std::string editorTestLoginID;
    LoginSuccess OnLoginSuccess;
    LoginError OnPlayFabError;

    PlayFabLoginService();
    PlayFabLoginService(const PlayFabLoginService&) = delete;
    PlayFabLoginService& operator=(const PlayFabLoginService&) = delete;

    // The shared instance behind the client's social-link operation, made on first use.
    static PlayFabLoginService& Instance();
    // Drops the last login's tickets and callbacks, as a new run starts without them.
    void ForgetSession();

    // Puts the title identifier setting into the backend client.
    static void InitPlayfab();
    static std::string GetAndroidDeviceID();
    static std::string GetEditorID() { return {}; }

    void LogInWithDeviceID(bool createAccount, const std::string& overwriteAccountID);
    void LogInAndroid(const std::string& deviceID, bool createAccount);
    void LogInIOS(const std::string& deviceID, bool createAccount);
    void LogInCustomID(const std::string& deviceID, bool createAccount);
    // Only with a ready social client and a ticket; otherwise sends nothing and calls no handler.
    void LogInWithFacebook(bool createAccount);
    // Logs in to an existing account through that identity; false (and nothing sent) for None.
    bool LogInTest(const std::string& deviceID, FacebookLoginLinkedAccountType accountType);

    // successCB gets the profile, after the client's state took its id, avatar and name.
    void GetPlayerProfile(std::function<void(const svc::backend::GetPlayerProfileResult&)> successCB,
                          std::function<void()> errorCB);
    void LinkFacebook(const std::string& accessToken,
                      std::function<void(const svc::backend::EmptyResult*, const svc::backend::Error*)> callback);
    void UnlinkFacebook(std::function<void()> successCallback);
    void LinkDeviceToAccount(std::function<void()> resultCB, std::function<void(const svc::backend::Error&)> errorCB,
                             bool forceLink);
    void UnlinkAccount(std::function<void()> resultCB, std::function<void(const svc::backend::Error&)> errorCB,
                       const std::string& deviceID, FacebookLoginLinkedAccountType accountType);
    // Unlinks the override id when given, else this device's id; callback runs after success and error alike.
    void UnlinkAccount(std::function<void()> callback, const std::string& overwriteDeviceID);

private:
    // Replies may come after the service is gone (a scene's login object destroyed); they test this.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    template <class Request>
    void Login(void (svc::backend::Client::*call)(Request, std::function<void(const svc::backend::LoginResult&)>,
                                                  std::function<void(const svc::backend::Error&)>),
               Request request, bool logErrors);

public:
    ~PlayFabLoginService() { *alive_ = false; }
};
