/*
 * Checks sound sources and the mixer without listening to anything: playback is a matter of clip
 * length, pitch and elapsed frame time, and volume a matter of decibels. The first test reuses one
 * source, so its pitch of 2 and the time scale of 0 stay in force through all later steps.
 */
#include "platform/audio/Audio.h"
#include "tests/support/TestWorld.h"

using namespace eng;

using AudioTest = TestWorld;

TEST_F(AudioTest, OutputsPlayForTheirClipLengthOnTheDeviceClock) {
    auto clip = AudioClip::Register("test_blip", 0.5f);
    auto* src = GameObject::Create("S")->AddComponent<AudioSource>();
    src->clip = clip;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Time::SetTimeScale(0);  // sound is not frozen by the time scale
    // The clip lasts 0.5 s: 0.3 s is still inside it, and 0.6 s after the next frame is past it.
    RunFrames(1, 0.3f);
    EXPECT_TRUE(src->isPlaying());
    RunFrames(1, 0.3f);
    EXPECT_FALSE(src->isPlaying());

    src->pitch = 2;  // twice as fast
    src->PlayDelayed(0.5f);
    RunFrames(1, 0.4f);
    // A source waiting for its delay already counts as playing, with its time at 0.
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0);
    RunFrames(1, 0.3f);  // 0.1 s late into the clip, 0.2 s of it played
    EXPECT_NEAR(src->time(), 0.4f, 1e-5);
    // Now 0.3 s at double speed make 0.6, beyond the clip's 0.5.
    RunFrames(1, 0.1f);
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->Play();
    // One second at double speed covers the clip four times, so only looping keeps it going.
    RunFrames(10, 0.1f);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());

    src->clip = AudioClip::Find("no_such_clip");
    EXPECT_EQ(Log::Count("no_such_clip"), 1);
    // A second search for the same missing name adds no log line.
    AudioClip::Find("no_such_clip");
    EXPECT_EQ(Log::Count("no_such_clip"), 1);
    src->Play();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, MixerExposesParametersInDecibels) {
    AudioMixer* m = AudioMixer::Find("MainMixer");
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->FindGroup("SFX"), nullptr);
    EXPECT_TRUE(m->SetFloat("Volume_SFX", VolumeToDecibels(0.5f)));
    // Starts at a value that the mixer does not hold, so the check fails if GetFloat writes
    // nothing.
    float v = 1;
    EXPECT_TRUE(m->GetFloat("Volume_SFX", v));
    EXPECT_NEAR(v, -6.0206f, 1e-3);
    EXPECT_FALSE(m->SetFloat("Volume_Nothing", 1));
    EXPECT_FALSE(m->GetFloat("Volume_Nothing", v));
    // Volumes follow 20 * log10(v), so 0.5 gives about -6.02. From 0.01 downwards the result is
    // -80, although the formula would give -40 there; 0.0101 shows the value just above that jump.
    struct Case {
        float volume, db;
    } cases[] = {{1, 0}, {0.5f, -6.0206f}, {0.0101f, -39.9136f}, {0.01f, -80}, {0, -80}};
    for (auto c : cases) EXPECT_NEAR(VolumeToDecibels(c.volume), c.db, 1e-3) << c.volume;
}
