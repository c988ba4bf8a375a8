/*
 * Drives the sound system from definitions to audio sources. Play chooses a path by the
 * definition's type: a pool of ten one-shot players, three loop players, or a repeating player
 * that starts a new clip when the last has run out. Music has a player of its own, which survives
 * scene changes and restarts only for a different definition. The remaining tests cover random and
 * scaled settings, mixer volumes in decibels and a sound played at start.
 */
#include "foundation/audio/AudioPlayOnAwake.h"
#include "foundation/audio/AudioSys.h"
#include "foundation/audio/SceneMusicPlayer.h"
#include "foundation/audio/SplashScreen_AudioVolumeController.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {
class AudioSysTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        AudioClip::Register("t_short", 0.5f);
        AudioClip::Register("t_long", 1.0f);
        // Eleven clips are one more than the one-shot pool holds, which forces it to wrap.
        for (int i = 0; i < 11; ++i) AudioClip::Register("t_" + std::to_string(i), 2);
    }
    static AudioPlayerDef Def(AudioPlayerPlayType type, std::vector<std::string> clips) {
        AudioPlayerDef d;
        d.id = "test";
        d.playType = type;
        d.audioClips = std::move(clips);
        d.audioMixer = "SFX";
        return d;
    }
};
}  // namespace

TEST_F(AudioSysTest, OneShotPoolWrapsAndTheEleventhCutsOffTheFirst) {
    std::vector<AudioPlayerDef> defs;
    for (int i = 0; i < 11; ++i) defs.push_back(Def(AudioPlayerPlayType::OneShot, {"t_" + std::to_string(i)}));
    // Playing starts only once the definitions are complete: a player keeps a pointer to its
    // definition, and a growing vector would move them.
    std::vector<AudioSysPlayer*> used;
    for (auto& d : defs) used.push_back(d.Play());
    auto* sys = AudioSys::Inst();
    EXPECT_EQ(sys->oneShot_audioPlayers.size(), 10u);
    EXPECT_EQ(used[10], used[0]);
    // Ten plays fill indexes 0 to 9, and the eleventh comes back to 0.
    EXPECT_EQ(sys->currentOneShotSource, 0);
    EXPECT_EQ(used[0]->audioSource->clip->name, "t_10");
    EXPECT_TRUE(used[0]->audioSource->isPlaying());
    EXPECT_EQ(used[0]->audioSource->outputAudioMixerGroup, AudioSys::MainMixer()->FindGroup("SFX"));
    EXPECT_EQ(sys->gameObject()->name, "AUDIO_SYS");
    EXPECT_EQ(AudioSys::Inst(), sys);
}

TEST_F(AudioSysTest, FourthLoopTakesTheOldestAndAStaleHolderStopsTheNewLoop) {
    std::vector<AudioPlayerDef> defs;
    for (int i = 0; i < 4; ++i) defs.push_back(Def(AudioPlayerPlayType::Loop, {"t_" + std::to_string(i)}));
    Ref<AudioSysPlayer> first(defs[0].Play());
    defs[1].Play();
    defs[2].Play();
    AudioSysPlayer* fourth = defs[3].Play();
    EXPECT_EQ(fourth, first.Get());
    EXPECT_TRUE(fourth->audioSource->loop);
    EXPECT_EQ(fourth->clip->name, "t_3");
    // The old holder and the fourth loop share one player, so stopping through the old reference
    // silences t_3.
    first->StopLoop();
    EXPECT_FALSE(fourth->audioSource->isPlaying());
}

TEST_F(AudioSysTest, MusicGoesOnForTheSameDefinitionAndSwitchesForAnother) {
    auto a = Def(AudioPlayerPlayType::Loop, {"t_long"});
    auto b = Def(AudioPlayerPlayType::Loop, {"t_short"});
    auto* sys = AudioSys::Inst();
    sys->PlayMusic(&a);
    auto* src = sys->music_audioPlayers->audioSource.Get();
    RunFrames(3, 0.1f);
    float t = src->time();
    // Asking for the current definition again must neither restart the source nor move its time.
    sys->PlayMusic(&a);
    EXPECT_EQ(src->playCount(), 1);
    EXPECT_FLOAT_EQ(src->time(), t);
    sys->PlayMusic(&b);
    EXPECT_EQ(src->playCount(), 2);
    EXPECT_EQ(src->clip->name, "t_short");
    EXPECT_TRUE(src->loop);
    EXPECT_EQ(sys->currentMusicDef, &b);

    // The scene's music player asks for it; a second scene with the same music doesn't restart it.
    for (const char* scene : {"scene_one", "scene_two"})
        SceneRegistry::Register(
            scene, [&] { GameObject::Create("Music")->AddComponent<SceneMusicPlayer>()->sceneMusic = &a; });
    OpenScreen("scene_one");
    RunFrames(1);
    OpenScreen("scene_two");
    RunFrames(1);
    // One start for a, one for b and one for a again in scene_one make three; scene_two adds none.
    EXPECT_EQ(src->playCount(), 3);
    EXPECT_EQ(AudioSys::Inst(), sys);  // kept across scene loads
}

TEST_F(AudioSysTest, SilentTypesAndNoDefinitionPlayNothing) {
    auto ext = Def(AudioPlayerPlayType::ExternalLoop, {"t_long"});
    auto fade = Def(AudioPlayerPlayType::VolumeFadeOnOffLoop, {"t_long"});
    // 9 is no handled play type, so the call returns null and logs the number.
    auto odd = Def(static_cast<AudioPlayerPlayType>(9), {"t_long"});
    EXPECT_EQ(ext.Play(), nullptr);
    EXPECT_EQ(fade.Play(), nullptr);
    EXPECT_EQ(odd.Play(), nullptr);
    EXPECT_TRUE(Log::Contains("Unhandled play mode 9"));
    EXPECT_EQ(AudioSys::Inst()->PlayClip(nullptr, 1, -1, -1), nullptr);
    // -1 means that no one-shot player has been taken yet, so none of the calls above touched the
    // pool.
    EXPECT_EQ(AudioSys::Inst()->currentOneShotSource, -1);

    // A missing clip: one log line, and the sound system goes on working.
    auto missing = Def(AudioPlayerPlayType::OneShot, {"t_no_such_clip"});
    auto* p = missing.Play();
    // The second attempt must not log the missing clip again.
    missing.Play();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->audioSource->isPlaying());
    EXPECT_EQ(Log::Count("t_no_such_clip"), 1);
}

TEST_F(AudioSysTest, RepeatingSoundsWaitTheLengthOfTheClipJustPlayed) {
    auto d = Def(AudioPlayerPlayType::LoopRepeat, {"t_short", "t_long"});
    // With two clips, a draw of 0 takes the first and a draw of 1 the last.
    Random::Script({0, 1, 0});  // clip draws: short, long, short
    auto* p = d.Play();
    auto* src = p->audioSource.Get();
    EXPECT_FALSE(src->isPlaying());  // nothing until the next frame's tick
    std::vector<std::string> starts;
    int plays = 0;
    for (int f = 0; f < 8; ++f) {
        RunFrames(1, 0.25f);
        if (src->playCount() != plays) {
            plays = src->playCount();
            starts.push_back(std::to_string(f) + ":" + src->clip->name);
        }
    }
    // At 0.25 seconds a frame, the 0.5 second clip started in frame 0 lasts two frames, and the 1
    // second clip started in frame 2 lasts four, so the next start is in frame 6.
    EXPECT_EQ(starts, (std::vector<std::string>{"0:t_short", "2:t_long", "6:t_short"}));
    EXPECT_FALSE(src->loop);
    p->StopLoop();
    EXPECT_FALSE(p->isRepeating);
    // Eight frames are 2 seconds, longer than either clip, so a repeat still pending would show
    // up.
    RunFrames(8, 0.25f);
    EXPECT_EQ(src->playCount(), plays);
}

TEST_F(AudioSysTest, DrawsSettingModesAndDelayedSpecificClips) {
    auto d = Def(AudioPlayerPlayType::OneShot, {"t_short", "t_long"});
    d.volumeMode = AudioPlayerVolumeMode::Random;
    d.randomVolumeMin = 0.2f;
    d.randomVolumeMax = 0.6f;
    d.pitchMode = AudioPlayerPitchMode::Random;
    d.randomPitchMin = 1;
    d.randomPitchMax = 2;
    d.oneShotPanMode = AudioPlayerPanMode::Curve;
    // The order of the draws matters: pitch becomes 1 + 0.5 * 1 = 1.5, then volume 0.2 + 0.5 * 0.4
    // = 0.4.
    Random::Script({0.5f, 0.5f});  // pitch, then volume
    // The arguments are a volume factor, the index of the clip and a delay in seconds; the factor
    // halves the drawn 0.4 to 0.2.
    auto* p = AudioSys::Inst()->PlayClip_OneShot(&d, 0.5f, 1, 0.7f);
    auto* src = p->audioSource.Get();
    EXPECT_FLOAT_EQ(src->pitch, 1.5f);
    EXPECT_FLOAT_EQ(src->volume, 0.4f * 0.5f);
    // The Curve pan mode is not handled for one-shots: it logs a line and falls back to the
    // centre.
    EXPECT_EQ(src->panStereo, 0);
    EXPECT_TRUE(Log::Contains("GetOneShotPan unhandled mode: Curve"));
    EXPECT_EQ(src->clip->name, "t_long");
    EXPECT_FLOAT_EQ(src->delayRemaining(), 0.7f);

    p->SetVolume(0.3f, AudioSysPlayerApplySettingMode::Direct);
    EXPECT_FLOAT_EQ(src->volume, 0.3f);
    // Halfway between 0.2 and 0.6 is 0.4.
    p->SetVolume(0.5f, AudioSysPlayerApplySettingMode::ScaleBetweenRange);
    EXPECT_FLOAT_EQ(src->volume, 0.4f);
    Random::Script({1});
    // A draw of 1 gives the maximum 0.6, and doubling it gives 1.2, so the result is not capped at
    // 1.
    p->SetVolume(2, AudioSysPlayerApplySettingMode::Multiplier);
    EXPECT_FLOAT_EQ(src->volume, 1.2f);
    p->SetPitch(0.25f, AudioSysPlayerApplySettingMode::ScaleBetweenRange);
    EXPECT_FLOAT_EQ(src->pitch, 1.25f);
    EXPECT_FLOAT_EQ(d.GetPanScaledRange(0.5f), 0);
}

TEST_F(AudioSysTest, SavedVolumesReachTheMixerInDecibelsEveryFrame) {
    SplashScreen_AudioVolumeController::Volumes v{0.5f, 1, 0.01f};
    SplashScreen_AudioVolumeController::savedVolumes = [&] { return v; };
    GameObject::Create("Volumes")->AddComponent<SplashScreen_AudioVolumeController>();
    RunFrames(1);
    auto* m = AudioSys::MainMixer();
    // Each start value differs from the expected one, so a parameter that was not read would fail.
    float sfx = 0, music = 1, vo = 0;
    m->GetFloat("Volume_SFX", sfx);
    m->GetFloat("Volume_Music", music);
    m->GetFloat("Volume_VO", vo);
    EXPECT_NEAR(sfx, -6.0206f, 1e-3);
    EXPECT_FLOAT_EQ(music, 0);
    // The plain formula 20 * log10(v) would give -40 for 0.01, but this value is treated as
    // silence at -80. Slightly above it, 0.0101 follows the formula again.
    EXPECT_FLOAT_EQ(vo, -80);
    v.vo = 0.0101f;  // heard from the next frame on
    RunFrames(1);
    m->GetFloat("Volume_VO", vo);
    EXPECT_NEAR(vo, -39.914f, 1e-3);
    // The static callback refers to the local v, so it must be cleared before v goes out of scope.
    SplashScreen_AudioVolumeController::savedVolumes = nullptr;
}

TEST_F(AudioSysTest, PlayOnAwakePlaysItsSoundWhenItStarts) {
    auto d = Def(AudioPlayerPlayType::OneShot, {"t_short"});
    GameObject::Create("Sound")->AddComponent<AudioPlayOnAwake>()->audioDef = &d;
    GameObject::Create("Silent")->AddComponent<AudioPlayOnAwake>();
    RunFrames(1);
    // Index 0 shows that one player was taken: the component without a definition played nothing.
    EXPECT_EQ(AudioSys::Inst()->currentOneShotSource, 0);
    EXPECT_EQ(AudioSys::Inst()->oneShot_audioPlayers[0]->audioDef, &d);
}
