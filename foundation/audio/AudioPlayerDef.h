#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/DefLibrary.h"
#include "platform/audio/Audio.h"

class AudioSysPlayer;

enum class AudioPlayerPlayType { OneShot = 0, Loop = 1, ExternalLoop = 2, VolumeFadeOnOffLoop = 3, LoopRepeat = 4 };
enum class AudioPlayerPitchMode { Single = 0, Random = 1 };
enum class AudioPlayerVolumeMode { Single = 0, Random = 1 };
enum class AudioPlayerPanMode { Single = 0, Random = 1, Curve = 2 };
enum class AudioSysPlayerApplySettingMode { Direct = 0, Multiplier = 1, ScaleBetweenRange = 2 };

// What a sound is and how it varies (content/defs/AudioPlayerDef.json).
struct AudioPlayerDef {
    std::string assetName;

    std::string id;
    std::string audioMixer;               // output group "mixer/group" (or a group of the main mixer)
    std::vector<std::string> audioClips;  // clip names
    AudioPlayerPlayType playType = AudioPlayerPlayType::OneShot;
    AudioPlayerPitchMode pitchMode = AudioPlayerPitchMode::Single;
    float pitch = 1;
    float randomPitchMin = 0, randomPitchMax = 0;
    AudioPlayerVolumeMode volumeMode = AudioPlayerVolumeMode::Single;
    float volume = 1;
    float randomVolumeMin = 0, randomVolumeMax = 0;
    AudioPlayerPanMode oneShotPanMode = AudioPlayerPanMode::Single;
    float pan = 0;
    float randomPanMin = 0, randomPanMax = 0;

    RECORD(AudioPlayerDef, id, audioMixer, audioClips, playType, pitchMode, pitch, randomPitchMin, randomPitchMax,
           volumeMode, volume, randomVolumeMin, randomVolumeMax, oneShotPanMode, pan, randomPanMin, randomPanMax)

    // Plays through the audio system in use (volume multiplier 1, a random clip, no delay).
    AudioSysPlayer* Play();
    // A clip drawn uniformly from audioClips (none for an empty list); or the clip at an index.
    std::shared_ptr<eng::AudioClip> GetAudioClip();
    std::shared_ptr<eng::AudioClip> GetAudioClip(int index);
    float GetOneShotVolume();
    float GetOneShotPitch();
    float GetOneShotPan();
    float GetVolumeScaledRange(float t) const;
    float GetPitchScaledRange(float t) const;
    float GetPanScaledRange(float t) const;
    eng::AudioMixerGroup* OutputGroup() const;

    bool IsOneShot() const { return playType == AudioPlayerPlayType::OneShot; }
    bool IsLoop() const { return playType == AudioPlayerPlayType::Loop; }
    bool IsExternalLoop() const { return playType == AudioPlayerPlayType::ExternalLoop; }
    bool IsVolumeFadeOnOffLoop() const { return playType == AudioPlayerPlayType::VolumeFadeOnOffLoop; }
    bool UseRandomVolume() const { return volumeMode == AudioPlayerVolumeMode::Random; }
    bool UseRandomPitch() const { return pitchMode == AudioPlayerPitchMode::Random; }
    bool UseRandomPan() const { return oneShotPanMode == AudioPlayerPanMode::Random; }
    bool UseCurve() const { return oneShotPanMode == AudioPlayerPanMode::Curve; }
};
