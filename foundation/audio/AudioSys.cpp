/*
 * Plays sound definitions on audio sources that Awake creates once: three pools and a single music
 * player. PlayClip chooses the pool by play type, Next gives the player whose turn it is, and
 * PlayOn draws the settings and starts the source. Repeating players are only armed by PlayClip;
 * Update starts them, and starts them again whenever their timer runs out. The system owns the
 * players, so callers hold them only on loan.
 */
#include "foundation/audio/AudioSys.h"

#include "foundation/core/GlobalDatabase.h"
#include "platform/engine/Time.h"

eng::Ref<AudioSys> AudioSys::instance_;

// ---- AudioSysPlayer ----
void AudioSysPlayer::PlayOn(AudioPlayerDef* def, int specificClipIndex, float delay, bool loop) {
    eng::AudioSource* src = audioSource.Get();
    // Without a source or a definition nothing changes, and a sound already playing goes on.
    if (!src || !def) return;
    src->pitch = def->GetOneShotPitch();
    // A drawn volume of 0.8 with a multiplier of 0.5 plays at 0.4.
    src->volume = def->GetOneShotVolume() * volumeMultiplier;
    src->panStereo = def->GetOneShotPan();
    // The clip is also kept in the player, because Update needs its length to time the next
    // repeat.
    clip = specificClipIndex == -1 ? def->GetAudioClip() : def->GetAudioClip(specificClipIndex);
    src->outputAudioMixerGroup = def->OutputGroup();
    src->clip = clip;
    src->loop = loop;
    if (specificClipIndex != -1 && delay > 0)
        src->PlayDelayed(delay);
    else
        src->Play();
}

void AudioSysPlayer::StopLoop() {
    if (auto* src = audioSource.Get()) src->Stop();
    // Without this, Update would start a repeating player again as soon as its timer ran out.
    isRepeating = false;
}

namespace {
// The value a setting mode gives: the value itself, a fresh draw times it, or that point of the range.
float Applied(float f, AudioSysPlayerApplySettingMode mode, float draw, float lo, float hi) {
    switch (mode) {
        case AudioSysPlayerApplySettingMode::Multiplier: return draw * f;
        // f = 0.25 in a range of 0.4 to 0.8 gives 0.4 + 0.4 x 0.25 = 0.5. f is not clamped, so
        // values outside 0 to 1 leave the range.
        case AudioSysPlayerApplySettingMode::ScaleBetweenRange: return lo + (hi - lo) * f;
        default: return f;
    }
}
}  // namespace

void AudioSysPlayer::SetVolume(float f, AudioSysPlayerApplySettingMode mode) {
    auto* src = audioSource.Get();
    // Direct works without a definition; the other two modes need one for the draw or the range.
    if (!src || (!audioDef && mode != AudioSysPlayerApplySettingMode::Direct)) return;
    // Drawn only for Multiplier. Each call draws afresh, so the same f can give different volumes
    // when the definition is in Random mode.
    float draw = mode == AudioSysPlayerApplySettingMode::Multiplier ? audioDef->GetOneShotVolume() : 0;
    // The result replaces the source's volume outright; volumeMultiplier is not applied here.
    src->volume =
        Applied(f, mode, draw, audioDef ? audioDef->randomVolumeMin : 0, audioDef ? audioDef->randomVolumeMax : 0);
}

void AudioSysPlayer::SetPitch(float f, AudioSysPlayerApplySettingMode mode) {
    auto* src = audioSource.Get();
    // The same rule as in SetVolume: only Direct can do without a definition.
    if (!src || (!audioDef && mode != AudioSysPlayerApplySettingMode::Direct)) return;
    float draw = mode == AudioSysPlayerApplySettingMode::Multiplier ? audioDef->GetOneShotPitch() : 0;
    src->pitch =
        Applied(f, mode, draw, audioDef ? audioDef->randomPitchMin : 0, audioDef ? audioDef->randomPitchMax : 0);
}

// ---- AudioSys ----
AudioSys* AudioSys::Inst() {
    if (auto* s = instance_.Get()) return s;
    // A system placed in the scene is preferred to making a new one.
    if (auto* s = eng::FindObjectOfType<AudioSys>()) {
        instance_ = s;
        return s;
    }
    auto* go = eng::GameObject::Create("AUDIO_SYS");
    auto* s = go->AddComponent<AudioSys>();
    // Only a system made here is marked to outlive scene changes; one found in the scene is left
    // as it is.
    eng::DontDestroyOnLoad(go);
    instance_ = s;
    return s;
}

eng::AudioMixer* AudioSys::MainMixer() {
    auto* db = GlobalDatabase::Get();
    // Null without a database, in which case a definition that names only a group gets no output
    // group.
    return db ? eng::AudioMixer::Find(db->audioMixer) : nullptr;
}

void AudioSys::BuildPool(int count, std::vector<eng::AudioSource*>& sources, Pool& players) {
    for (int i = 0; i < count; ++i) {
        // The sources are components of this object. The list holds plain pointers to them, while
        // each player holds a Ref.
        auto* src = gameObject()->AddComponent<eng::AudioSource>();
        sources.push_back(src);
        auto p = std::make_unique<AudioSysPlayer>();
        p->audioSource = src;
        players.push_back(std::move(p));
    }
}

void AudioSys::Awake() {
    instance_ = this;
    BuildPool(maxOneShotSources, oneShot_audioSources, oneShot_audioPlayers);
    BuildPool(maxLoopSources, loop_audioSources, loop_audioPlayers);
    BuildPool(maxLoopRepeatingSources, loopRepeating_audioSources, loopRepeating_audioPlayers);
    std::vector<eng::AudioSource*> music;
    // The music player is built by the same helper with throwaway lists; only the player is kept,
    // and its source stays on the object.
    Pool musicPool;
    BuildPool(1, music, musicPool);
    music_audioPlayers = std::move(musicPool.front());
}

AudioSysPlayer* AudioSys::Next(Pool& players, int& cursor) {
    // The cursor starts at -1, so the first call gives player 0, and a pool of 3 then goes 1, 2,
    // 0. A player is taken even if it is still sounding: the eleventh one-shot reuses the first
    // one's output, and a caller that kept that player now holds the new sound. The pool must not
    // be empty.
    cursor = cursor + 1 >= static_cast<int>(players.size()) ? 0 : cursor + 1;
    return players[static_cast<size_t>(cursor)].get();
}

AudioSysPlayer* AudioSys::PlayClip(AudioPlayerDef* audioDef, float volumeMultiplier, int specificClipIndex,
                                   float initialDelay) {
    if (!audioDef) return nullptr;
    switch (audioDef->playType) {
        case AudioPlayerPlayType::OneShot:
            return PlayClip_OneShot(audioDef, volumeMultiplier, specificClipIndex, initialDelay);
        case AudioPlayerPlayType::Loop: return PlayClip_Loop(audioDef, volumeMultiplier);
        case AudioPlayerPlayType::LoopRepeat: return PlayClip_LoopRepeating(audioDef, volumeMultiplier);
        case AudioPlayerPlayType::ExternalLoop:
        // These two types are not played here and answer null without a message, so callers must
        // be ready for null.
        case AudioPlayerPlayType::VolumeFadeOnOffLoop: return nullptr;
    }
    // Reached only by a value outside the enum.
    eng::Log::Info("Unhandled play mode " + std::to_string(static_cast<int>(audioDef->playType)));
    return nullptr;
}

AudioSysPlayer* AudioSys::PlayClip_OneShot(AudioPlayerDef* audioDef, float volumeMultiplier, int specificClipIndex,
                                           float initialDelay) {
    AudioSysPlayer* p = Next(oneShot_audioPlayers, currentOneShotSource);
    // Kept in the player so that later SetVolume and SetPitch calls can draw from it.
    p->audioDef = audioDef;
    p->volumeMultiplier = volumeMultiplier;
    p->PlayOn(audioDef, specificClipIndex, initialDelay, false);
    return p;
}

AudioSysPlayer* AudioSys::PlayClip_Loop(AudioPlayerDef* audioDef, float volumeMultiplier) {
    AudioSysPlayer* p = Next(loop_audioPlayers, currentLoopSource);
    p->audioDef = audioDef;
    p->volumeMultiplier = volumeMultiplier;
    // The clip is chosen once and the source itself loops it, until StopLoop or until the pool
    // comes round to this player again.
    p->PlayOn(audioDef, -1, -1, true);
    return p;
}

AudioSysPlayer* AudioSys::PlayClip_LoopRepeating(AudioPlayerDef* audioDef, float volumeMultiplier) {
    AudioSysPlayer* p = Next(loopRepeating_audioPlayers, currentLoopRepeatingSource);
    p->audioDef = audioDef;
    p->volumeMultiplier = volumeMultiplier;
    // A timer of 0 makes the next Update start the sound. Until then clip still holds what the
    // player had before.
    p->timer = 0;
    p->isRepeating = true;
    return p;
}

void AudioSys::PlayMusic(AudioPlayerDef* audioDef) {
    // Asking for the music already set lets it run on instead of restarting it, and null leaves
    // the current music alone.
    if (!audioDef || (currentMusicDef && currentMusicDef == audioDef)) return;
    music_audioPlayers->audioDef = audioDef;
    music_audioPlayers->volumeMultiplier = 1;
    music_audioPlayers->PlayOn(audioDef, -1, -1, true);
    currentMusicDef = audioDef;
}

void AudioSys::Update() {
    float dt = eng::Time::deltaTime();
    for (auto& p : loopRepeating_audioPlayers) {
        if (!p->isRepeating) continue;
        p->timer -= dt;
        if (p->timer > 0) continue;
        // Not looped by the source: each repeat is a new PlayOn, which can choose another clip,
        // pitch and volume.
        p->PlayOn(p->audioDef, -1, -1, false);
        // A 2 s clip is started again about 2 s later. Without a clip the timer is 0, so the next
        // Update tries again.
        p->timer = p->clip ? p->clip->length : 0;
    }
}
