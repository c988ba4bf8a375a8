#include "foundation/ui/UI_SplashScreen.h"

#include "foundation/state/GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

void UI_SplashScreen::Start() {
    eng::Application::sleepTimeout = 300;
    GameVars::DoReset();
    GameVars::LoadLocal();
    eng::Application::multiTouchEnabled = false;
    StartCoroutine(LoadTitleScreenCR());
}

eng::Routine UI_SplashScreen::LoadTitleScreenCR() {
    eng::AsyncOp load = eng::SceneManager::LoadSceneAsync(kTitleScene, eng::LoadSceneMode::Single);
    load->allowSceneActivation = true;
    co_await load;
}
