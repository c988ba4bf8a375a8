#include "foundation/ui/UI_SplashScreen.h"

#include "foundation/audio/SplashScreen_AudioVolumeController.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

void UI_SplashScreen::Start() {
    eng::Application::sleepTimeout = 300;
    SplashScreen_AudioVolumeController::savedVolumes = [] {
        const auto& s = GameVars::saveState.settings;
        return SplashScreen_AudioVolumeController::Volumes{s.sfxVolume, s.musicVolume, s.voVolume};
    };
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
