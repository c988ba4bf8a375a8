/*
 * Turns a sound definition into what one playback needs: clip, volume, pitch, pan and output
 * group. Play hands the definition to AudioSys, whose player then calls back here for these
 * values. In Random mode the one-shot getters draw anew on each call, so a caller that needs the
 * same value twice must keep it.
 */
#include "foundation/audio/AudioPlayerDef.h"

#include "foundation/audio/AudioSys.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"

namespace {
const char* PanModeName(AudioPlayerPanMode m) {
    switch (m) {
        case AudioPlayerPanMode::Single: return "Single";
        case AudioPlayerPanMode::Random: return "Random";
        case AudioPlayerPanMode::Curve: return "Curve";
    }
    // Null stands for a value outside the enum; GetOneShotPan then logs its number.
    return nullptr;
}
}  // namespace

AudioSysPlayer* AudioPlayerDef::Play() { return AudioSys::Inst()->PlayClip(this, 1, -1, -1); }

std::shared_ptr<eng::AudioClip> AudioPlayerDef::GetAudioClip() {
    std::string name = KXRandom::RandTInList(audioClips);
    return eng::AudioClip::Find(name);
}

std::shared_ptr<eng::AudioClip> AudioPlayerDef::GetAudioClip(int index) {
    // With 3 clips the indexes 0 to 2 are valid. -1 is refused here like any other bad index;
    // PlayOn turns it into a random choice before it gets this far.
    if (index < 0 || index >= static_cast<int>(audioClips.size())) {
        eng::Log::Warning("AudioPlayerDef " + id + " has no clip " + std::to_string(index));
        return nullptr;
    }
    return eng::AudioClip::Find(audioClips[static_cast<size_t>(index)]);
}

float AudioPlayerDef::GetOneShotVolume() {
    // In Random mode the fixed volume plays no part; pitch and pan follow the same rule.
    return volumeMode == AudioPlayerVolumeMode::Random ? KXRandom::RandBetweenFloat(randomVolumeMin, randomVolumeMax)
                                                       : volume;
}

float AudioPlayerDef::GetOneShotPitch() {
    return pitchMode == AudioPlayerPitchMode::Random ? KXRandom::RandBetweenFloat(randomPitchMin, randomPitchMax)
                                                     : pitch;
}

float AudioPlayerDef::GetOneShotPan() {
    switch (oneShotPanMode) {
        case AudioPlayerPanMode::Single: return pan;
        case AudioPlayerPanMode::Random: return KXRandom::RandBetweenFloat(randomPanMin, randomPanMax);
        // Curve ends up here as well: it is logged by name and the pan is 0.
        default: break;
    }
    const char* name = PanModeName(oneShotPanMode);
    eng::Log::Info(std::string("GetOneShotPan unhandled mode: ") +
                   (name ? name : std::to_string(static_cast<int>(oneShotPanMode))));
    return 0;
}

float AudioPlayerDef::GetVolumeScaledRange(float t) const {
    return KXUtils::ScaleTo(randomVolumeMin, randomVolumeMax, 0, 1, t);
}
float AudioPlayerDef::GetPitchScaledRange(float t) const {
    return KXUtils::ScaleTo(randomPitchMin, randomPitchMax, 0, 1, t);
}
float AudioPlayerDef::GetPanScaledRange(float t) const { return KXUtils::ScaleTo(randomPanMin, randomPanMax, 0, 1, t); }

eng::AudioMixerGroup* AudioPlayerDef::OutputGroup() const {
    if (audioMixer.empty()) return nullptr;
    // "A/B" asks mixer "A" for group "B", while "B" alone asks the main mixer. Only the first
    // slash splits, so "A/B/C" asks mixer "A" for "B/C".
    auto slash = audioMixer.find('/');
    eng::AudioMixer* mixer =
        slash == std::string::npos ? AudioSys::MainMixer() : eng::AudioMixer::Find(audioMixer.substr(0, slash));
    // A mixer that is not found gives null without a message; only a missing group is logged.
    if (!mixer) return nullptr;
    std::string group = slash == std::string::npos ? audioMixer : audioMixer.substr(slash + 1);
    auto* g = mixer->FindGroup(group);
    if (!g) eng::Log::Warning("AudioPlayerDef " + id + ": no mixer group " + audioMixer);
    return g;
}
