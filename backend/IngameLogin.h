#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "backend/PlayFabLoginService.h"
#include "platform/engine/GameObject.h"

// The silent login that lets any screen be entered without the title screen: device-id login
// (creating the account when needed), the combined download with the save state, then the
// screen's continuation. After a login error the continuation runs at once.
class IngameLogin : public eng::Behaviour {
public:
    std::unique_ptr<PlayFabLoginService> AuthService = std::make_unique<PlayFabLoginService>();
    std::function<void()> loginComplete;
    // Continuations of screens that asked while this login was under way; they run with it.
    std::vector<std::function<void()>> alsoWaiting;
    static inline eng::Ref<IngameLogin> inst;

    // The current object; a new "IngameLogin-Instantiated" in the current scene when there is none.
    static IngameLogin* Inst();
    // A screen's login step: cb at once when logged in, else after the silent login. The screen
    // base's LoginStart hands its continuation here.
    static void LoginThen(std::function<void()> cb);

    void LogIn(std::function<void()> complete);
    // Removes the social login. Without a ready social client it does nothing and never calls back.
    void UnlinkFacebook(std::function<void()> successCallback);

    void Awake() override;

private:
    bool loggingIn_ = false;
    void OnLoginSuccess(const svc::backend::LoginResult& result);
    void OnPlayFabError(const svc::backend::Error& error);
    void Continue();
};
