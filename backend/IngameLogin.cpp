/*
 * Logs in to the backend with the device id and runs the callers' continuations when the attempt
 * ends, in success or failure. LoginThen skips the login when there already is one; otherwise
 * LogIn sets the AuthService handlers, and both outcomes lead to Continue. Callers that arrive
 * while loggingIn_ is set wait in alsoWaiting.
 */
#include "backend/IngameLogin.h"

#include "backend/PlayFabHelper.h"
#include "platform/engine/Log.h"
#include "platform/services/social/SocialNetwork.h"

IngameLogin* IngameLogin::Inst() {
    // The return below relies on Awake having set inst while the component was added.
    if (!inst) eng::GameObject::Create("IngameLogin-Instantiated")->AddComponent<IngameLogin>();
    return inst.Get();
}

void IngameLogin::LoginThen(std::function<void()> cb) {
    if (PlayFabHelper::IsLoggedIn()) {
        if (cb) cb();
        return;
    }
    Inst()->LogIn(std::move(cb));
}

void IngameLogin::Awake() { inst = this; }

void IngameLogin::LogIn(std::function<void()> complete) {
    if (loggingIn_) {
        // A second login would take the first one's continuation; this one waits with it.
        alsoWaiting.push_back(std::move(complete));
        return;
    }
    loggingIn_ = true;
    loginComplete = std::move(complete);
    AuthService->OnLoginSuccess = [this](const svc::backend::LoginResult& result) { OnLoginSuccess(result); };
    AuthService->OnPlayFabError = [this](const svc::backend::Error& error) { OnPlayFabError(error); };
    AuthService->LogInWithDeviceID(true, "");
}

void IngameLogin::OnLoginSuccess(const svc::backend::LoginResult& result) {
    PlayFabHelper::currentLoggedInPlayFabID = result.PlayFabId;
    // The download may answer after this object is gone; the Ref can be tested for that, and the
    // continuations are then dropped.
    eng::Ref<IngameLogin> self = this;
    PlayFabHelper::StartDownloadCombinedInfo_Timed(true, [self](const KXPlayFabWriteResult&) {
        if (!self) return;
        PlayFabHelper::FetchFriendsList(nullptr);
        PlayFabHelper::DownloadServerTime_Timed();
        self->Continue();
    });
}

void IngameLogin::OnPlayFabError(const svc::backend::Error& error) {
    eng::Log::Error("OnPlayfabError " + error.Report());
    // Waiting callers are released after an error too, so a continuation can't take being logged
    // in for granted.
    Continue();
}

void IngameLogin::Continue() {
    // Taken out first: a continuation may start another login on this object.
    auto complete = std::move(loginComplete);
    auto others = std::move(alsoWaiting);
    loginComplete = nullptr;
    alsoWaiting.clear();
    loggingIn_ = false;
    if (complete) complete();
    for (auto& cb : others)
        if (cb) cb();
}

void IngameLogin::UnlinkFacebook(std::function<void()> successCallback) {
    eng::Log::Info("UnlinkFacebookClicked");
    // successCallback isn't called on this path.
    if (!PlayFabHelper::IsFacebookReady()) return;
    eng::Log::Info("UnlinkFacebookClicked - is logged in");
    svc::social::SocialNetwork::Current().LogOut();
    AuthService->UnlinkFacebook([successCallback] {
        PlayFabHelper::displayName = PlayFabHelper::CreateGuestName();
        PlayFabHelper::WriteDisplayNameToPlayfab(PlayFabHelper::displayName, nullptr, true);
        PlayFabHelper::SetAvatarURLAndUpdateServer("", nullptr);
        PlayFabHelper::facebookIsLinked = false;
        if (successCallback) successCallback();
    });
}
