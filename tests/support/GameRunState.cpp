/*
 * Gives tests a known starting state and the means to shape it: a reset of process-wide parts,
 * tuning values that can be changed, a login that waits for its answer and a bare screen. What
 * these functions change is mostly static game state, so it lasts until the next reset.
 */
#include "tests/support/GameRunState.h"

#include "backend/PlayFabHelper.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Engine.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/Canvas.h"

void ResetGameRunState() {
    eng::Application::ResetSettings();
    svc::ResetServices();
    ResetRegistry::ResetAll();
}

// The first call after a reset publishes a container with two copies of the current settings;
// later calls return the same one, so changes add up. The half is chosen at each call: an A/B
// value of 1 gives A, any other gives B, so a reference taken before that value changes may be to
// the half not in force.
RemoteSettingsData2& PublishedTuning() {
    if (!RemoteSettings::titleDataRemoteSettings) {
        auto published = std::make_unique<RemoteSettingsDataContainer>();
        published->remoteSettingsA = published->remoteSettingsB = RemoteSettings::Settings();
        RemoteSettings::titleDataRemoteSettings = std::move(published);
    }
    return GameVars::saveState.systemInfo.abTestValue == 1 ? RemoteSettings::titleDataRemoteSettings->remoteSettingsA
                                                           : RemoteSettings::titleDataRemoteSettings->remoteSettingsB;
}

void GameTestWorld::SetUp() {
    TestWorld::SetUp();
    eng::Time::SetTimeScale(1);
}

void GameTestWorld::TearDown() { TestWorld::TearDown(); }

std::string GameTestWorld::LogIn(const std::string& customId, bool createAccount) {
    auto& service = GameVars::loginService;
    std::string id;
    bool answered = false;
    service.OnLoginSuccess = [&](const svc::backend::LoginResult& result) {
        id = result.PlayFabId;
        PlayFabHelper::currentLoggedInPlayFabID = result.PlayFabId;
        answered = true;
    };
    // An error also ends the wait, with the id still empty.
    service.OnPlayFabError = [&](const svc::backend::Error&) { answered = true; };
    service.LogInCustomID(customId, createAccount);
    RunUntil([&] { return answered; }, 30);
    // Both callbacks hold references to this function's locals and must not outlive it, even when
    // no answer came in time.
    service.OnLoginSuccess = nullptr;
    service.OnPlayFabError = nullptr;
    return id;
}

UI_GenericSetup* AddPlainScreenSetup(bool popupContainer) {
    auto* root = eng::GameObject::Create("Screen");
    root->AddComponent<eng::Canvas>();
    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = root->transform();
    setup->usePopupContainer = popupContainer;
    return setup;
}
