/*
 * Registers a scene whose one object logs in on Start and then saves, provided no scene holds the
 * title name yet; a real title screen therefore has to register before RegisterScene is called.
 */
#include "backend/TitleScreenStandIn.h"

#include "backend/IngameLogin.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

void TitleScreenStandIn::RegisterScene() {
    if (eng::SceneRegistry::Has(SystemConsts::scene_title)) return;
    eng::SceneRegistry::Register(SystemConsts::scene_title,
                                 [] { eng::GameObject::Create(kObjectName)->AddComponent<TitleScreenStandIn>(); });
}

void TitleScreenStandIn::Start() {
    IngameLogin::LoginThen([] {
        // Without this check a callback that arrives with no login would still start the save.
        if (!PlayFabHelper::IsLoggedIn()) return;
        eng::Log::Info("Logged in as " + PlayFabHelper::currentLoggedInPlayFabID);
        GameVars::LocalThenRemoteSave([] { eng::Log::Info("Session start saved"); });
    });
}
