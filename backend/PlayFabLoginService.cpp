/*
 * Signs the player in to the backend by device id, custom id or social-network ticket, and links
 * or unlinks those identities. The login methods fill in their own request fields and hand over to
 * one shared template, which adds the title id and the wanted profile data, sends the request and
 * keeps the returned session ticket. Login outcomes arrive through the two handler members, so
 * these must be set before the answer comes; the link, unlink and profile calls take their
 * callbacks as arguments instead. InitPlayfab belongs before the first login, because the title id
 * is read from the client as each request is built.
 */
#include "backend/PlayFabLoginService.h"

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "foundation/core/ResetRegistry.h"
#include "platform/engine/Log.h"
#include "platform/services/device/Device.h"
#include "platform/services/backend/Client.h"

namespace sb = svc::backend;

// These flags are copied into each login request, so a login answer can bring the profile and
// account info without a second round trip.
PlayFabLoginService::PlayFabLoginService() {
    InfoRequestParams.GetPlayerProfile = true;
    InfoRequestParams.GetUserAccountInfo = true;
}

PlayFabLoginService& PlayFabLoginService::Instance() {
    static PlayFabLoginService instance;
    return instance;
}

// Drops both handlers along with the tickets, so they have to be assigned again before the next
// login. InfoRequestParams keeps its flags.
void PlayFabLoginService::ForgetSession() {
    sessionTicket.clear();
    authTicket.clear();
    editorTestLoginID.clear();
    OnLoginSuccess = nullptr;
    OnPlayFabError = nullptr;
}

namespace {
// The lambda reaches the service through Instance() only when it runs, so registering it during
// static initialisation does not depend on the service existing yet.
const ResetRegistry::Entry resets{"PlayFabLoginService", [] { PlayFabLoginService::Instance().ForgetSession(); }};
}  // namespace

void PlayFabLoginService::InitPlayfab() {
    if (SystemConsts::titleID.empty()) {
        eng::Log::Error("InitPlayfab: no backend title identifier is set; logins use the one the client holds");
        return;
    }
    PlayFabHelper::Client().SetTitleId(SystemConsts::titleID);
}

// value_or evaluates its argument first, so DeviceId() is called even when the secure setting is
// present.
std::string PlayFabLoginService::GetAndroidDeviceID() {
    auto& device = svc::device::Device::Current();
    // A device without a secure settings provider answers its own stable id.
    return device.SecureSetting("android_id").value_or(device.DeviceId());
}

namespace {
std::string DeviceModel() { return svc::device::Device::Current().Info().model; }
constexpr const char* kOperatingSystem = "Linux";
}  // namespace

// The handlers are looked up when the answer arrives, not when the request is sent: one replaced
// in between gets the answer. Overlapping logins share them, and the last success to arrive
// decides the stored ticket.
template <class Request>
void PlayFabLoginService::Login(void (sb::Client::*call)(Request, std::function<void(const sb::LoginResult&)>,
                                                         std::function<void(const sb::Error&)>),
                                Request request, bool logErrors) {
    // The callbacks hold a raw this, and an answer may outlive the object. Once alive_ has gone
    // with it, the weak pointer is expired and the answer is dropped before any member is touched.
    std::weak_ptr<bool> alive = alive_;
    request.TitleId = PlayFabHelper::Client().TitleId();
    request.InfoRequestParameters = InfoRequestParams;
    (PlayFabHelper::Client().*call)(
        std::move(request),
        [this, alive](const sb::LoginResult& result) {
            if (alive.expired()) return;
            // Stored before the handler runs, so the handler can already use the new ticket. A
            // failed login leaves the previous ticket in place.
            sessionTicket = result.SessionTicket;
            if (OnLoginSuccess) OnLoginSuccess(result);
        },
        [this, alive, logErrors](const sb::Error& error) {
            if (alive.expired()) return;
            if (logErrors) eng::Log::Error(error.Report());
            if (OnPlayFabError) OnPlayFabError(error);
        });
}

// An empty override means this device: "" logs in with GetAndroidDeviceID(), while "abc" logs in
// as "abc".
void PlayFabLoginService::LogInWithDeviceID(bool createAccount, const std::string& overwriteAccountID) {
    LogInAndroid(overwriteAccountID.empty() ? GetAndroidDeviceID() : overwriteAccountID, createAccount);
}

void PlayFabLoginService::LogInAndroid(const std::string& deviceID, bool createAccount) {
    sb::LoginWithAndroidDeviceIDRequest request;
    request.AndroidDevice = DeviceModel();
    request.OS = kOperatingSystem;
    request.AndroidDeviceId = deviceID;
    request.CreateAccount = createAccount;
    Login(&sb::Client::LoginWithAndroidDeviceID, std::move(request), true);
}

void PlayFabLoginService::LogInIOS(const std::string& deviceID, bool createAccount) {
    sb::LoginWithIOSDeviceIDRequest request;
    request.DeviceModel = DeviceModel();
    request.OS = kOperatingSystem;
    request.DeviceId = deviceID;
    request.CreateAccount = createAccount;
    Login(&sb::Client::LoginWithIOSDeviceID, std::move(request), true);
}

void PlayFabLoginService::LogInCustomID(const std::string& deviceID, bool createAccount) {
    sb::LoginWithCustomIDRequest request;
    request.CustomId = deviceID;
    request.CreateAccount = createAccount;
    Login(&sb::Client::LoginWithCustomID, std::move(request), true);
}

void PlayFabLoginService::LogInWithFacebook(bool createAccount) {
    // Returning here sends nothing and calls neither handler, so the log line is the only sign of
    // it. authTicket must be filled beforehand.
    if (!PlayFabHelper::IsFacebookReady() || authTicket.empty()) {
        eng::Log::Error("LogIn with facebook error - not initialised or logged in or empty ticket");
        return;
    }
    sb::LoginWithFacebookRequest request;
    request.AccessToken = authTicket;
    request.CreateAccount = createAccount;
    // With logErrors false a refusal is not logged here; it reaches only OnPlayFabError.
    Login(&sb::Client::LoginWithFacebook, std::move(request), false);
}

// True means a request was started, not that the login succeeded; that still comes through the
// handlers. No account is created for an unknown id. None sends nothing and gives false.
bool PlayFabLoginService::LogInTest(const std::string& deviceID, FacebookLoginLinkedAccountType accountType) {
    switch (accountType) {
        case FacebookLoginLinkedAccountType::Custom: LogInCustomID(deviceID, false); return true;
        case FacebookLoginLinkedAccountType::iOS: LogInIOS(deviceID, false); return true;
        case FacebookLoginLinkedAccountType::Android: LogInAndroid(deviceID, false); return true;
        case FacebookLoginLinkedAccountType::None: break;
    }
    return false;
}

void PlayFabLoginService::GetPlayerProfile(std::function<void(const sb::GetPlayerProfileResult&)> successCB,
                                           std::function<void()> errorCB) {
    PlayFabHelper::Login_GetPlayerProfile([successCB, errorCB](const sb::GetPlayerProfileResult* result) {
        // A null result means the request failed. An answer without a profile is treated as a
        // failure too, and in both cases the stored player id, avatar and name stay unchanged.
        if (!result || !result->PlayerProfile) {
            if (result) eng::Log::Error("GetPlayerProfile: the answer carries no profile");
            if (errorCB) errorCB();
            return;
        }
        // The shared login state is updated before successCB, so the callback can already read it
        // from PlayFabHelper.
        PlayFabHelper::currentLoggedInPlayFabID = result->PlayerProfile->PlayerId;
        PlayFabHelper::avatarURL = result->PlayerProfile->AvatarUrl;
        PlayFabHelper::displayName = result->PlayerProfile->DisplayName;
        if (successCB) successCB(*result);
    });
}

// Exactly one of the callback's two pointers is set, which tells success from error. They point at
// the client's own objects, so copy what is needed rather than keeping them.
void PlayFabLoginService::LinkFacebook(const std::string& accessToken,
                                       std::function<void(const sb::EmptyResult*, const sb::Error*)> callback) {
    PlayFabHelper::Client().LinkFacebookAccount(
        {accessToken, false},
        [callback](const sb::EmptyResult& result) {
            eng::Log::Info("LinkFacebook success");
            if (callback) callback(&result, nullptr);
        },
        [callback](const sb::Error& error) {
            eng::Log::Error(error.Report());
            if (callback) callback(nullptr, &error);
        });
}

// An error is only logged; successCallback is not called then.
void PlayFabLoginService::UnlinkFacebook(std::function<void()> successCallback) {
    eng::Log::Info("UnlinkFacebook");
    PlayFabHelper::Client().UnlinkFacebookAccount(
        [successCallback](const sb::EmptyResult&) {
            if (successCallback) successCallback();
            eng::Log::Info("UnlinkFacebook success");
        },
        [](const sb::Error& error) { eng::Log::Error(error.Report()); });
}

void PlayFabLoginService::LinkDeviceToAccount(std::function<void()> resultCB,
                                              std::function<void(const sb::Error&)> errorCB, bool forceLink) {
    sb::LinkAndroidDeviceIDRequest request;
    request.AndroidDeviceId = GetAndroidDeviceID();
    request.ForceLink = forceLink;
    PlayFabHelper::Client().LinkAndroidDeviceID(
        request,
        [resultCB](const sb::EmptyResult&) {
            if (resultCB) resultCB();
        },
        [errorCB](const sb::Error& error) {
            if (errorCB) errorCB(error);
        });
}

// The two wrappers let empty callbacks be passed and serve all three request kinds. With None no
// request is sent and neither callback runs.
void PlayFabLoginService::UnlinkAccount(std::function<void()> resultCB, std::function<void(const sb::Error&)> errorCB,
                                        const std::string& deviceID, FacebookLoginLinkedAccountType accountType) {
    auto ok = [resultCB](const sb::EmptyResult&) {
        if (resultCB) resultCB();
    };
    auto err = [errorCB](const sb::Error& error) {
        if (errorCB) errorCB(error);
    };
    auto& client = PlayFabHelper::Client();
    switch (accountType) {
        case FacebookLoginLinkedAccountType::Custom: client.UnlinkCustomID({deviceID}, ok, err); break;
        case FacebookLoginLinkedAccountType::Android: client.UnlinkAndroidDeviceID({deviceID}, ok, err); break;
        case FacebookLoginLinkedAccountType::iOS: client.UnlinkIOSDeviceID({deviceID}, ok, err); break;
        case FacebookLoginLinkedAccountType::None: break;
    }
}

// The callback runs after success and error alike, so it signals that the attempt is over, not
// that the device was unlinked.
void PlayFabLoginService::UnlinkAccount(std::function<void()> callback, const std::string& overwriteDeviceID) {
    sb::UnlinkAndroidDeviceIDRequest request;
    request.AndroidDeviceId = overwriteDeviceID.empty() ? GetAndroidDeviceID() : overwriteDeviceID;
    PlayFabHelper::Client().UnlinkAndroidDeviceID(
        request,
        [callback](const sb::EmptyResult&) {
            if (callback) callback();
        },
        [callback](const sb::Error&) {
            if (callback) callback();
        });
}
