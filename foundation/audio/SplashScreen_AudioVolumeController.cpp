#include "foundation/audio/SplashScreen_AudioVolumeController.h"

#include "foundation/core/KXUtils.h"

std::function<SplashScreen_AudioVolumeController::Volumes()> SplashScreen_AudioVolumeController::savedVolumes;

void SplashScreen_AudioVolumeController::Start() { eng::DontDestroyOnLoad(gameObject()); }

void SplashScreen_AudioVolumeController::Update() {
    if (!savedVolumes) return;
    Volumes v = savedVolumes();
    KXUtils::SetMixerVolumes(v.vo, v.sfx, v.music);
}
