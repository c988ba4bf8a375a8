/*
 * Asks savedVolumes afresh on every Update, so a changed setting reaches the mixer without any
 * notification.
 */
#include "foundation/audio/SplashScreen_AudioVolumeController.h"

#include "foundation/core/KXUtils.h"
#include "foundation/core/ResetRegistry.h"

std::function<SplashScreen_AudioVolumeController::Volumes()> SplashScreen_AudioVolumeController::savedVolumes;

namespace {
const ResetRegistry::Keep kept{"SplashScreen_AudioVolumeController", SplashScreen_AudioVolumeController::savedVolumes};
}  // namespace

void SplashScreen_AudioVolumeController::Start() { eng::DontDestroyOnLoad(gameObject()); }

void SplashScreen_AudioVolumeController::Update() {
    if (!savedVolumes) return;
    Volumes v = savedVolumes();
    // The arguments go voice first, unlike the field order of Volumes; all three are floats, so a
    // swap would still compile.
    KXUtils::SetMixerVolumes(v.vo, v.sfx, v.music);
}
