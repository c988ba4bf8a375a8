#pragma once
#include <memory>
#include <vector>

#include "foundation/audio/AudioPlayerDef.h"
#include "platform/audio/Audio.h"

// One output of the audio system and what it plays. Callers may keep the player that Play gave
// them (as a Ref) to stop a loop or change its volume while it plays.
class AudioSysPlayer : public eng::Object {
public:
    eng::Ref<eng::AudioSource> audioSource;
    AudioPlayerDef* audioDef = nullptr;
    float volumeMultiplier = 1;
    bool isRepeating = false;
    std::shared_ptr<eng::AudioClip> clip;
    float timer = 0;

    ~AudioSysPlayer() override { life_->alive = false; }

    void StopLoop();
    void SetVolume(float f, AudioSysPlayerApplySettingMode mode);
    void SetPitch(float f, AudioSysPlayerApplySettingMode mode);
    // Draws pitch, volume and pan, chooses the clip (random for -1) and plays it, after delay
    // seconds when a specific clip is asked for with a delay above 0.
    void PlayOn(AudioPlayerDef* def, int specificClipIndex, float delay, bool loop);
};

// The process-wide audio system: fixed pools of outputs used in turn.
class AudioSys : public eng::Behaviour {
public:
    static constexpr int maxOneShotSources = 10;
    static constexpr int maxLoopSources = 3;
    static constexpr int maxLoopRepeatingSources = 3;

    std::vector<eng::AudioSource*> oneShot_audioSources;
    std::vector<std::unique_ptr<AudioSysPlayer>> oneShot_audioPlayers;
    std::vector<eng::AudioSource*> loop_audioSources;
    std::vector<std::unique_ptr<AudioSysPlayer>> loop_audioPlayers;
    std::vector<eng::AudioSource*> loopRepeating_audioSources;
    std::vector<std::unique_ptr<AudioSysPlayer>> loopRepeating_audioPlayers;
    std::unique_ptr<AudioSysPlayer> music_audioPlayers;
    int currentOneShotSource = -1;
    int currentLoopSource = -1;
    int currentLoopRepeatingSource = -1;
    AudioPlayerDef* currentMusicDef = nullptr;

    static AudioSys* Inst();
    static AudioSys* instance() { return instance_.Get(); }
    // The mixer the game plays through and whose exposed volumes carry the saved settings.
    static eng::AudioMixer* MainMixer();

    AudioSysPlayer* PlayClip(AudioPlayerDef* audioDef, float volumeMultiplier, int specificClipIndex,
                             float initialDelay);
    AudioSysPlayer* PlayClip_OneShot(AudioPlayerDef* audioDef, float volumeMultiplier, int specificClipIndex,
                                     float initialDelay);
    AudioSysPlayer* PlayClip_Loop(AudioPlayerDef* audioDef, float volumeMultiplier);
    AudioSysPlayer* PlayClip_LoopRepeating(AudioPlayerDef* audioDef, float volumeMultiplier);
    void PlayMusic(AudioPlayerDef* audioDef);

    void Awake() override;
    void Update() override;

private:
    using Pool = std::vector<std::unique_ptr<AudioSysPlayer>>;
    void BuildPool(int count, std::vector<eng::AudioSource*>& sources, Pool& players);
    static AudioSysPlayer* Next(Pool& players, int& cursor);
    static eng::Ref<AudioSys> instance_;
};
