/*
 * Registers the builder of "scene_splash", which creates the start-up objects one after another.
 * Register itself creates none of them; the work is in the lambda it hands over.
 */
#include "foundation/scenes/StartupScenes.h"

#include "economy/AppsFlyerController.h"
#include "economy/AppsFlyerTrackerCallbacks.h"
#include "economy/GetAdvertisingID.h"
#include "economy/MaxSDKHandler.h"
#include "foundation/state/AutoSaver.h"
#include "foundation/ui/UI_SplashScreen.h"
#include "menus/UI_LogHandlerSplashScreen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

void StartupScenes::Register() {
    eng::SceneRegistry::Register("scene_splash", [] {
        eng::GameObject::Create("SplashScreen")->AddComponent<UI_SplashScreen>();
        eng::GameObject::Create("AutoSaver")->AddComponent<AutoSaver>();
        eng::GameObject::Create("LogHandler")->AddComponent<UI_LogHandlerSplashScreen>();
        auto* attribution = eng::GameObject::Create("AppsFlyer");
        attribution->AddComponent<AppsFlyerTrackerCallbacks>();
        // Added to the same object after the callbacks component, which is therefore already
        // there.
        attribution->AddComponent<AppsFlyerController>();
        eng::GameObject::Create("GetAdvertisingID")->AddComponent<GetAdvertisingID>();
        // The result is dropped; the call is made for its effect alone.
        MaxSDKHandler::Inst();
    });
}
