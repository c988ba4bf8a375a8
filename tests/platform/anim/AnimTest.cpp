/*
 * Checks the animation layer with numbers that can be worked out by hand: curves and gradients, a
 * cursor on a spline, clip playback and timeline mixing. Curves and gradients are evaluated
 * directly, while playback and the director move only as frames run with a given length. For the
 * timeline, small recording classes pass each frame's weights from the mixer back to the track,
 * where the test reads them.
 */
#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/anim/Spline.h"
#include "platform/anim/Timeline.h"
#include "tests/support/TestWorld.h"

using namespace eng;

using AnimTest = TestWorld;

TEST(CurveTest, HermiteBetweenKeysAndWrapModes) {
    auto lin = AnimationCurve::Linear(0, 0, 1, 2);
    // A quarter of the way from 0 to 2 is 0.5. Before the first key and after the last one the
    // curve holds the end value.
    EXPECT_FLOAT_EQ(lin.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(lin.Evaluate(3), 2);

    auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3

    // Tangents shape the segment: slope 4 out of the first key overshoots the straight line.
    AnimationCurve steep({{0, 0, 0, 4}, {1, 1, 0, 0}});
    // At the middle the Hermite weight of the start tangent is 0.125, so slope 4 adds 0.5 to the
    // 0.5 of the straight line, giving 1.
    EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), 0.5f + 0.125f * 4);

    // An infinite tangent turns the segment into a step: the value stays 1 until the next key's
    // time is reached, then jumps to 5.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);

    // Time 1.25 is a quarter past the end. Loop reads it as 0.25, which gives 0.5; PingPong runs
    // backwards to 0.75, which gives 1.5.
    lin.postWrapMode = WrapMode::Loop;
    EXPECT_FLOAT_EQ(lin.Evaluate(1.25f), 0.5f);
    lin.postWrapMode = WrapMode::PingPong;
    EXPECT_FLOAT_EQ(lin.Evaluate(1.25f), 1.5f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

TEST(CurveTest, GradientBlendsColourAndAlphaApart) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.5f), Color::white());
    // Colour runs over 0 to 1 but alpha only over 0 to 0.5. At 0.5 the colour is therefore halfway
    // while the alpha has already reached 0.
    g.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 0.5f}});
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0));
    EXPECT_EQ(g.Evaluate(2), Color(0, 0, 1, 0));
    g.mode = Gradient::Mode::Fixed;
    // Fixed takes the next key at or after the time without blending: the blue key at 1 and the
    // alpha key at 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 0, 1, 0));
}

TEST_F(AnimTest, SplineCursorGoesByDistanceRatio) {
    auto* go = GameObject::Create("Path");
    // The offset shows that the cursor answers in world space.
    go->transform()->localPosition = {10, 0, 0};
    auto* s = go->AddComponent<Spline>();
    s->points = {{0, 0, 0}, {3, 0, 0}, {4, 0, 0}};  // uneven spacing on a straight line
    auto* cursor = go->AddComponent<SplineCursor>();
    cursor->SetDistanceRatio(0.5f);
    // Half of the length 4 is 2, so x is 10 + 2 = 12. Going by point index would land on the
    // middle point, at 13.
    EXPECT_NEAR(cursor->position().x, 12, 0.01);
    EXPECT_NEAR(cursor->tangent().x, 1, 1e-3);
    // A ratio above 1 is clamped to the end of the path, 10 + 4 = 14.
    cursor->SetDistanceRatio(2);
    EXPECT_NEAR(cursor->position().x, 14, 1e-4);
    EXPECT_NEAR(s->Length(), 4, 0.01);
}

TEST_F(AnimTest, LegacyAnimationStatesInOrderWithWrapModes) {
    auto* anim = GameObject::Create("A")->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(std::make_shared<AnimationClip>(AnimationClip{"open", 1, WrapMode::Once}));
    anim->AddClip(std::make_shared<AnimationClip>(AnimationClip{"idle", 0.5f, WrapMode::Loop}));
    ASSERT_EQ(anim->GetClipCount(), 2);
    EXPECT_EQ(anim->GetStateAt(1)->name, "idle");
    EXPECT_EQ(anim->GetStateAt(2), nullptr);

    ASSERT_TRUE(anim->Play("open"));
    anim->GetState("open")->speed = 2;
    // At speed 2 the first frame moves the clip to 0.8 of its length 1. The next adds 0.4 and
    // passes the end.
    RunFrames(1, 0.4f);
    EXPECT_TRUE(anim->IsPlaying("open"));
    RunFrames(1, 0.2f);
    EXPECT_FALSE(anim->isPlaying());  // a Once clip stops at its end

    anim->Play("idle");
    // 1.5 s is three times the length of this clip, and a Loop clip keeps playing.
    RunFrames(3, 0.5f);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // An unknown name is reported by the return value and in the log, with no exception.
    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_TRUE(Log::Contains("missing"));

    auto* animator = GameObject::Create("B")->AddComponent<Animator>();
    animator->SetInteger("stage", 3);
    animator->SetFloat("speed", 0.5f);
    EXPECT_EQ(animator->GetInteger("stage"), 3);
    EXPECT_EQ(animator->GetFloat("speed"), 0.5f);
    // A parameter that was never set reads as 0.
    EXPECT_EQ(animator->GetInteger("unknown"), 0);
}

namespace {
struct Recorded : PlayableBehaviour {
    int id = 0;
};
struct RecClip : ClipAsset {
    int id = 0;
    std::shared_ptr<PlayableBehaviour> CreatePlayable() override {
        auto p = std::make_shared<Recorded>();
        p->id = id;
        return p;
    }
};
// Writes through pointers into the track that made it, so that track must outlive the mixer.
struct RecMixer : MixerBehaviour {
    std::vector<std::vector<float>>* frames = nullptr;
    Object** bound = nullptr;
    void ProcessFrame(const std::vector<PlayableInput>& in, Object* binding, const FrameInfo&) override {
        std::vector<float> w;
        for (auto& i : in) w.push_back(i.weight);
        frames->push_back(w);
        *bound = binding;
    }
};
// Holds the recordings itself because the test has no access to the mixer, which is created during
// playback.
struct RecTrack : TrackAsset {
    std::vector<std::vector<float>> frames;
    Object* bound = nullptr;
    std::shared_ptr<MixerBehaviour> CreateTrackMixer(int) override {
        auto m = std::make_shared<RecMixer>();
        m->frames = &frames;
        m->bound = &bound;
        return m;
    }
};
}  // namespace

TEST_F(AnimTest, DirectorMixerSeesEveryInputWeightEachFrame) {
    auto track = std::make_shared<RecTrack>();
    auto c0 = std::make_shared<RecClip>();
    auto c1 = std::make_shared<RecClip>();
    // The numbers are start, duration, ease in and ease out. The second clip begins as the first
    // ends and fades in over 0.25 s.
    track->clips = {{0, 0.5, 0, 0, c0}, {0.5, 0.5, 0.25, 0, c1}};
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->tracks = {track};
    auto* go = GameObject::Create("Director");
    auto* d = go->AddComponent<PlayableDirector>();
    d->playableAsset = timeline;
    d->SetGenericBinding(track.get(), go);
    RunFrames(1, 0.25f);  // Start plays; the first Update advances to 0.25
    RunFrames(1, 0.375f);
    RunFrames(1, 1.0f);  // past the end: the last frame is processed at the end, then it stops
    ASSERT_EQ(track->frames.size(), 3u);
    EXPECT_EQ(track->frames[0], (std::vector<float>{1, 0}));
    // At 0.625 the first clip is over and the second is 0.125 into its 0.25 fade, so its weight is
    // 0.5. Ended clips stay in the list with weight 0, which keeps the indices steady.
    EXPECT_EQ(track->frames[1], (std::vector<float>{0, 0.5f}));
    EXPECT_EQ(track->frames[2], (std::vector<float>{0, 1}));
    EXPECT_EQ(track->bound, go);
    EXPECT_EQ(d->state(), PlayableDirector::PlayState::Paused);
}
