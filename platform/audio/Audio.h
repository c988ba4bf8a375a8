#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace eng {

// A sound clip: headless, its name and length, from the authored clip table
// (content/defs/AudioClips.json).
struct AudioClip {
    std::string name;
    float length = 0;

    // The clip of that name, or none (one log line per missing name; an empty name is no clip).
    static std::shared_ptr<AudioClip> Find(const std::string& name);
    // Adds or replaces a clip (content code and tests).
    static std::shared_ptr<AudioClip> Register(const std::string& name, float length);
};

class AudioMixer;

struct AudioMixerGroup {
    std::string name;
    AudioMixer* audioMixer = nullptr;
};

// A mixer with groups and exposed float parameters (volumes in decibels), from
// content/defs/AudioMixers.json.
class AudioMixer {
public:
    std::string name;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;

    // False (and nothing changes) for a parameter the mixer does not expose.
    bool SetFloat(const std::string& param, float value);
    bool GetFloat(const std::string& param, float& value) const;
    bool ClearFloat(const std::string& param);
    AudioMixerGroup* FindGroup(const std::string& groupName) const;
    AudioMixerGroup* AddGroup(const std::string& groupName);
    void Expose(const std::string& param, float value) { exposed_[param] = value; }

    // The mixer of that name, or none (one log line per missing name).
    static AudioMixer* Find(const std::string& name);
    static AudioMixer* Create(const std::string& name);

private:
    std::map<std::string, float> exposed_;
    std::map<std::string, float> defaults_;
};

// A sound output. Headless, playback is state: what plays, since when, and for how long.
// Sound runs on the device's clock, so a paused time scale does not stop it.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;
    float volume = 1;
    float pitch = 1;
    float panStereo = 0;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void PlayDelayed(float delaySeconds);
    void Stop();
    void Pause() { paused_ = true; }
    void UnPause() { paused_ = false; }
    // True while a clip is sounding or waiting out its delay.
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    float delayRemaining() const { return delay_; }
    int playCount() const { return plays_; }
    std::shared_ptr<AudioClip> playingClip() const { return playingClip_; }

    void Awake() override;
    void Update() override;
    void Advance(float dt);

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float delay_ = 0;
    int plays_ = 0;
    std::shared_ptr<AudioClip> playingClip_;
};

// Decibels of a linear volume: 20 x log10(v) above 0.01, -80 at or below.
float VolumeToDecibels(float v);

}  // namespace eng
