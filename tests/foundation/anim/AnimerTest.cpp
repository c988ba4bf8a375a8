/*
 * Plays command streams through an Animer and checks the values they write, frame by frame. Make
 * builds the component, which on waking creates an animerInstance with one runner per stream; each
 * RunFrames call then advances the runners by a chosen time step, so the expected values can be
 * worked out by hand. Events and triggers at the head of a stream act during play itself, before a
 * frame has run. The cases cover curve arithmetic, timing, loops, events, triggers, moves and
 * timeline clips.
 */
#include "foundation/anim/Animer.h"
#include "foundation/anim/AnimerTimelineTrack.h"
#include "tests/support/TestWorld.h"

using namespace eng;
using C = Animer_PresetCommand::Command;
using Mode = Animer_PresetCommand::CurveMode;
using Cmds = std::vector<Animer_PresetCommand>;

namespace {

// The defaults give a one-second command whose curve rises from 0 to 1 and is added to the base
// value.
Animer_PresetCommand Cmd(C c, float time = 1, AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1),
                         Mode mode = Mode::Add) {
    Animer_PresetCommand p;
    p.command = c;
    p.totalTime = time;
    p.curve = curve;
    p.curveMode = mode;
    return p;
}
// Holds a fixed value for the length of the command. Overwrite mode makes the result independent
// of where the object stood before.
Animer_PresetCommand Set(C c, float value, float time = 0.5f) {
    return Cmd(c, time, AnimationCurve::Constant(0, 1, value), Mode::Overwrite);
}
// The counter is captured by pointer, so it must outlive the Animer. The command also keeps the
// default length of 1 s, which matters when a loop lands on it.
Animer_PresetCommand Event(int* counter) {
    auto p = Cmd(C::SceneEvent);
    p.sceneEvent.push_back([counter] { ++*counter; });
    return p;
}

class AnimerTest : public TestWorld {
protected:
    // An Animer built as a scene builder would build it: fields first, then it wakes and plays.
    KXAnim::Animer* Make(std::vector<Cmds> streams, std::function<void(GameObject*, KXAnim::Animer*)> setUp = {}) {
        // The object wakes when this scope closes on return. Streams and setUp are therefore
        // applied before play, and a caller can check the effects of leading commands straight
        // after Make.
        ConstructionScope scope;
        auto* go = GameObject::Create("Animated");
        auto* a = go->AddComponent<KXAnim::Animer>();
        for (auto& s : streams) a->adHocStreams.push_back({"s", s});
        // Runs after the streams are copied in, so the callback can still edit adHocStreams, for
        // instance to fill in pointers to components it has just added.
        if (setUp) setUp(go, a);
        return a;
    }
    // Runner i belongs to stream i. The instance exists only once the Animer has played, so this
    // must not be called on one that has yet to start.
    static Animer_Runner* Runner(KXAnim::Animer* a, size_t i = 0) { return a->animerInstance->animRunners[i].get(); }
    static Vector3& Pos(KXAnim::Animer* a) { return a->transform()->localPosition; }
};

}  // namespace

TEST_F(AnimerTest, CurveModesCombineWithTheBaseValue) {
    struct Case {
        Mode mode;
        float half, end;
    } cases[] = {
        {Mode::Add, 2.5f, 3}, {Mode::Multiply, 1, 2}, {Mode::Overwrite, 0.5f, 1}, {static_cast<Mode>(7), 0.5f, 1}};
    // With a base of 2 and a curve value of 0.5 at half time, Add gives 2.5, Multiply 1 and
    // Overwrite 0.5. A mode outside the enum behaves like Overwrite.
    for (auto c : cases) {
        Engine::Reset();
        auto* a = Make({{Cmd(C::ScaleXY, 1, AnimationCurve::Linear(0, 0, 1, 1), c.mode)}},
                       [](GameObject* go, KXAnim::Animer*) {
                           go->transform()->localScale = {2, 2, 5};
                       });
        RunFrames(1, 0.5f);
        EXPECT_FLOAT_EQ(a->transform()->localScale.x, c.half) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(a->transform()->localScale.y, c.half);
        // ScaleXY leaves z alone.
        EXPECT_FLOAT_EQ(a->transform()->localScale.z, 5);
        RunFrames(1, 0.5f);
        EXPECT_FLOAT_EQ(a->transform()->localScale.x, c.end);
        EXPECT_TRUE(a->animerInstance->HaveAllFinished());  // a one-command stream ends with its command
    }
}

TEST_F(AnimerTest, TimerExcessIsDroppedAndZeroLengthCommandsApplyAtTheirStart) {
    auto* a = Make({{Cmd(C::TranslateX, 1, AnimationCurve::Linear(0, 0, 1, 10), Mode::Overwrite),
                     Cmd(C::TranslateX, 1, AnimationCurve::Linear(0, 100, 1, 200), Mode::Overwrite)}});
    RunFrames(1, 0.75f);
    EXPECT_FLOAT_EQ(Pos(a).x, 7.5f);
    // The timer reaches 1.5 s in a 1 s command. The value is held at the curve's end, 10, and the
    // extra 0.5 s is not carried into the next command.
    RunFrames(1, 0.75f);
    EXPECT_FLOAT_EQ(Pos(a).x, 10);
    RunFrames(1, 0.75f);
    EXPECT_FLOAT_EQ(Pos(a).x, 175);  // 0.75 into the second command, not 1.0

    // The middle command has length 0, so progress cannot be computed as time over length. It
    // takes the curve's start value, 5, and never its end value, 9.
    auto* b = Make({{Set(C::TranslateX, 1), Cmd(C::TranslateY, 0, AnimationCurve::Linear(0, 5, 1, 9), Mode::Overwrite),
                     Cmd(C::Pause)}});
    RunFrames(1, 0.5f);
    // The first command ends in this frame, but the next one writes nothing until the following
    // frame.
    EXPECT_FLOAT_EQ(Pos(b).y, 0);
    RunFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(Pos(b).y, 5);  // applied once, at p = 0
    EXPECT_EQ(Runner(b)->currentCommandItem, 2);
}

TEST_F(AnimerTest, LoopsJumpBackForEverAndPlainStreamsFinish) {
    auto loopOffset = Cmd(C::LoopOffset);
    // Counted back from the loop command itself: from index 2, two items back is index 0.
    loopOffset.loopHowManyItems = 2;
    struct Case {
        const char* what;
        Animer_PresetCommand last;
        bool finishes;
    } cases[] = {{"offset", loopOffset, false}, {"to top", Cmd(C::LoopToTop), false}, {"none", Set(C::Pause, 0), true}};
    // The "none" case never adds its last command, so its stream simply runs out and keeps the
    // final value.
    for (auto& c : cases) {
        Cmds cmds{Set(C::TranslateX, 1), Set(C::TranslateX, 2)};
        if (!c.finishes) cmds.push_back(c.last);
        auto* a = Make({cmds});
        std::vector<float> xs;
        for (int i = 0; i < 5; ++i) {
            RunFrames(1, 0.5f);
            xs.push_back(Pos(a).x);
        }
        // A loop takes no frame of its own: the frame after the 2 already shows 1 again.
        auto expected = c.finishes ? std::vector<float>{1, 2, 2, 2, 2} : std::vector<float>{1, 2, 1, 2, 1};
        EXPECT_EQ(xs, expected) << c.what;
        EXPECT_EQ(a->animerInstance->HaveAllFinished(), c.finishes) << c.what;
        DestroyImmediate(a->gameObject());
    }
}

TEST_F(AnimerTest, LeadingEventsFireOnPlayAndAJumpHoldsThemLikeAPause) {
    int n = 0;
    auto* a = Make({{Event(&n), Set(C::TranslateX, 1, 1), Cmd(C::LoopToTop)}});
    EXPECT_EQ(n, 1);
    RunFrames(1, 1);  // A ends, the jump starts the event command, which waits its 1 s
    EXPECT_EQ(Runner(a)->currentCommandItem, 0);
    // Over these three seconds the event's wait ends, the translate runs again and the loop jumps
    // once more, still without firing the event a second time.
    RunFrames(3, 1);
    EXPECT_EQ(n, 1);

    int m = 0;
    auto* b = Make({{Set(C::TranslateX, 1), Event(&m), Event(&m), Set(C::TranslateX, 2)}, {Event(&m), Event(&m)}, {}});
    // Both come from the second stream, which opens with events. Those in the first stream sit
    // behind a translate and have to wait for it.
    EXPECT_EQ(m, 2);
    EXPECT_TRUE(Runner(b, 1)->HasFinishedAnim());  // only events: all fired, finished at once
    EXPECT_TRUE(Runner(b, 2)->HasFinishedAnim());  // no commands
    RunFrames(1, 0.5f);
    EXPECT_EQ(m, 4);  // chained events fire in the frame that reaches them
    EXPECT_EQ(Runner(b)->currentCommandItem, 3);
}

TEST_F(AnimerTest, LeadingEventsAreCappedAtOneHundred) {
    struct Case {
        int events, fired;
        bool logged;
    } cases[] = {{98, 98, false}, {99, 99, true}, {120, 100, true}};
    // The count stops at 100, so 120 leading events fire 100 times. The error is already logged at
    // 99, one short of the cap, while 98 passes quietly.
    for (auto c : cases) {
        Log::ClearRecent();
        int n = 0;
        Cmds cmds;
        for (int i = 0; i < c.events; ++i) cmds.push_back(Event(&n));
        cmds.push_back(Cmd(C::Pause));
        Make({cmds});
        EXPECT_EQ(n, c.fired) << c.events;
        EXPECT_EQ(Log::Contains("something wrong in ANimer TryFirstTimeEvent"), c.logged) << c.events;
    }
}

TEST_F(AnimerTest, FollowOnSequenceContinuesFromWhereThePreviousCommandLeft) {
    // In Add mode the second command normally starts from the original base, 0 + 10 = 10. With
    // FollowOnSequence its base is the place the first one reached, 10 + 10 = 20.
    for (bool follow : {false, true}) {
        auto second = Cmd(C::TranslateX, 1, AnimationCurve::Linear(0, 0, 1, 10));
        if (follow) second.flags = Animer_PresetCommand::FollowOnSequence;
        auto* a = Make({{Cmd(C::TranslateX, 1, AnimationCurve::Linear(0, 0, 1, 10)), second}});
        RunFrames(2, 1);
        EXPECT_FLOAT_EQ(Pos(a).x, follow ? 20 : 10);
        DestroyImmediate(a->gameObject());
    }
}

TEST_F(AnimerTest, SpriteListIndexIsClampedToTheList) {
    struct Case {
        float v;
        const char* sprite;
    } cases[] = {{0.5f, "c"}, {1.0f, "d"}, {-0.5f, "a"}, {3, "d"}};
    // The curve value is a fraction of the list length: 0.5 * 4 gives index 2, "c". A value of 1.0
    // gives 4, one past the end, and is clamped to 3; negative values clamp to 0.
    for (auto c : cases) {
        auto cmd = Set(C::SpriteList, c.v);
        cmd.spriteList = {"a", "b", "c", "d"};
        auto* a = Make({{cmd}}, [&](GameObject* go, KXAnim::Animer* an) {
            auto* img = go->AddComponent<Image>();
            // The image exists only inside this callback, so the command is pointed at it here,
            // before the Animer wakes.
            an->adHocStreams[0].commandList[0].imageRenderer = img;
        });
        RunFrames(1, 0.1f);
        EXPECT_EQ(a->GetComponent<Image>()->sprite, c.sprite) << c.v;
        DestroyImmediate(a->gameObject());
    }
}

TEST_F(AnimerTest, CanvasGroupAlphaAndTheInteractableRule) {
    auto fade = Cmd(C::CanvasGroupAlpha, 1, AnimationCurve::Constant(0, 1, 0));
    fade.canvas_transparentBlocksInteractions = true;
    auto* a = Make({{fade}}, [](GameObject* go, KXAnim::Animer*) { go->AddComponent<CanvasGroup>(); });
    RunFrames(1, 0.5f);
    auto* g = a->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(g->alpha, 1);   // 1 + 0 in Add mode
    EXPECT_FALSE(g->interactable);  // the curve value itself is 0

    auto missing = Set(C::CanvasGroupAlpha, 0.25f);
    auto* b = Make({{missing}});
    // Without a group the command is disabled and the problem logged during play; no component is
    // added behind the caller's back.
    EXPECT_TRUE(Log::Contains("No CanvasGroup found or defined. Disabling "));
    RunFrames(1, 0.1f);
    EXPECT_EQ(b->GetComponent<CanvasGroup>(), nullptr);

    // With this flag the same command adds the group itself and then drives it.
    missing.canvas_createIfMissing = true;
    auto* c = Make({{missing}});
    RunFrames(1, 0.1f);
    ASSERT_NE(c->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(c->GetComponent<CanvasGroup>()->alpha, 0.25f);
}

TEST_F(AnimerTest, SpeedModifierAndTimeScale) {
    struct Case {
        float speed;
        float afterHalfSecond;
    } cases[] = {{0, 0}, {1, 5}, {2, 10}};
    // Speed scales the command's clock. At 2, half a second covers the whole 1 s command, so it
    // reaches 10 and finishes; at 0 it never moves.
    for (auto c : cases) {
        auto* a = Make({{Cmd(C::TranslateX, 1, AnimationCurve::Linear(0, 0, 1, 10))}},
                       [&](GameObject*, KXAnim::Animer* an) { an->speedModifier = c.speed; });
        RunFrames(1, 0.5f);
        EXPECT_FLOAT_EQ(Pos(a).x, c.afterHalfSecond) << c.speed;
        EXPECT_EQ(a->animerInstance->HaveAllFinished(), c.speed == 2);
        DestroyImmediate(a->gameObject());
    }
    auto* a = Make({{Cmd(C::TranslateX, 1, AnimationCurve::Linear(0, 0, 1, 10))}});
    // A time scale of 0 stops progress however many frames run. The 0.1 s after it is restored
    // gives 1, so no paused time is caught up.
    Time::SetTimeScale(0);
    RunFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(Pos(a).x, 0);
    Time::SetTimeScale(1);
    RunFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(Pos(a).x, 1);
}

TEST_F(AnimerTest, TriggerAnimerRestoresItsTargetAndStopFreezes) {
    auto* target = Make({{Cmd(C::TranslateX, 1, AnimationCurve::Linear(0, 0, 1, 10))}},
                        [](GameObject*, KXAnim::Animer* an) { an->startOnAwake = false; });
    target->transform()->localPosition.x = 50;  // moved by code after creation
    auto trigger = Cmd(C::TriggerAnimer);
    trigger.animer = target;
    // Both triggers lead the stream and so act during Make. The second is pointed at its own
    // Animer, which is refused with a log line instead of restarting itself without end.
    auto* a = Make({{trigger, Cmd(C::TriggerAnimer), Cmd(C::Pause)}},
                   [&](GameObject*, KXAnim::Animer* an) { an->adHocStreams[0].commandList[1].animer = an; });
    EXPECT_FLOAT_EQ(Pos(target).x, 0);  // back at its creation place, then played from there
    EXPECT_TRUE(Log::Contains("Error, cant trigger yourself"));
    RunFrames(1, 0.5f);
    EXPECT_FLOAT_EQ(Pos(target).x, 5);

    target->StopAnimer();
    RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(Pos(target).x, 5);  // frozen
    target->PlayAnimer();               // rebuilt: the frozen place is the new base
    RunFrames(1, 0.5f);
    // The new base is 5, and half of the curve adds another 5.
    EXPECT_FLOAT_EQ(Pos(target).x, 10);

    // Triggers without a target are logged and skipped.
    Make({{Cmd(C::TriggerAnimer), Cmd(C::TriggerParticleSystem), Cmd(C::Pause)}});
    EXPECT_TRUE(Log::Contains("Error,animer is null "));
    EXPECT_TRUE(Log::Contains("Error, particle system is null"));
    (void)a;
}

TEST_F(AnimerTest, UnhandledCommandsRandomTimeLabelsAndLookup) {
    // Initialising reports commands it has no case for: by number when the value has no name in
    // the enum, by name otherwise.
    Make({{Cmd(static_cast<C>(7)), Cmd(C::NoEvent)}});
    EXPECT_TRUE(Log::Contains("InitAllInitialStates Error. Unhandled Command: 7"));
    EXPECT_TRUE(Log::Contains("InitAllInitialStates Error. Unhandled Command: NoEvent"));

    auto timed = Cmd(C::Pause);
    timed.flags = Animer_PresetCommand::RandomTime;
    timed.totalTimeRandom = {2, 4};
    Random::Script({0.25f, 0.25f});  // one draw when played, one when the first command starts again
    auto* a = Make({{timed}});
    // A draw of 0.25 in the range 2 to 4 gives 2 + 0.25 * 2 = 2.5, which replaces totalTime.
    EXPECT_FLOAT_EQ(Runner(a)->timeControl.time, 2.5f);

    auto label = Cmd(C::ScaleX, 0.5f);
    label.flags = Animer_PresetCommand::Disabled;
    EXPECT_EQ(label.ToString(), "ScaleX [time=0.5] [DISABLED]");
    // The label shows a time only for some commands: ScaleX has one above, while LoopToTop and
    // PlayAudio print their bare name.
    EXPECT_EQ(Cmd(C::LoopToTop).ToString(), "LoopToTop");
    EXPECT_EQ(Cmd(C::PlayAudio).ToString(), "PlayAudio");
    EXPECT_EQ((Animer_PresetStream{"bounce", {Cmd(C::Pause)}}).ToString(), "bounce [1 commands]");

    auto mover = Cmd(C::MoveTo_WorldTransform);
    mover.commandID = "mover2";
    auto* b = Make({{Cmd(C::Pause)}, {mover}});
    // The search runs across streams and returns the address of the stored command, not of a copy.
    // Changing the vectors that hold it can invalidate the pointer.
    EXPECT_EQ(b->GetCommandByID("mover2"), &b->adHocStreams[1].commandList[0]);
    EXPECT_EQ(b->GetCommandByID("nothing"), nullptr);
}

TEST_F(AnimerTest, MovesFollowTargetsAndSplines) {
    auto* dest = GameObject::Create("Dest");
    dest->transform()->localPosition = {10, 20, 0};
    auto move = Cmd(C::MoveTo_WorldTransform, 1, AnimationCurve::Linear(0, 0, 1, 1));
    move.linkedTransform = dest->transform();
    auto* a = Make({{move}});
    RunFrames(1, 0.5f);
    EXPECT_EQ(Pos(a), (Vector3{5, 10, 0}));
    dest->transform()->localPosition = {20, 20, 0};  // a moving target is followed
    // The end point is read again in this frame. Had it been stored at the start, the object would
    // stop at x = 10.
    RunFrames(1, 0.5f);
    EXPECT_EQ(Pos(a), (Vector3{20, 20, 0}));

    auto* path = GameObject::Create("Path");
    path->AddComponent<Spline>()->points = {{0, 0, 0}, {0, 8, 0}};
    auto* cursor = path->AddComponent<SplineCursor>();
    auto ride = Cmd(C::MoveSpline, 1, AnimationCurve::Linear(0, 0, 1, 1));
    ride.movementSpline = cursor;
    auto* b = Make({{ride}});
    RunFrames(1, 0.25f);
    // A quarter of a path 8 units long is 2. The cursor is moved along with the object, as its
    // ratio shows.
    EXPECT_NEAR(Pos(b).y, 2, 0.01);
    EXPECT_FLOAT_EQ(cursor->distanceRatio(), 0.25f);
}

TEST_F(AnimerTest, SequencerClipsPlayOrResetTheBoundAnimerOnce) {
    auto* a = Make({{Cmd(C::TranslateX, 1, AnimationCurve::Linear(0, 0, 1, 10))}},
                   [](GameObject*, KXAnim::Animer* an) { an->startOnAwake = false; });
    auto track = std::make_shared<AnimerTimelineTrack>();
    auto reset = std::make_shared<AnimerTimelineClip>();
    reset->animerMode = 0;
    auto play = std::make_shared<AnimerTimelineClip>();
    play->animerMode = 1;
    EXPECT_EQ(play->clipCaps(), -1);
    // The reset clip starts at 0 and the play clip at 1. The steps of 0.5 s and 1.0 s below land
    // inside one and then the other.
    track->clips = {{0, 1, 0, 0, reset}, {1, 2, 0, 0, play}};
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->tracks = {track};
    auto* d = GameObject::Create("Director")->AddComponent<PlayableDirector>();
    d->playableAsset = timeline;
    d->SetGenericBinding(track.get(), a);
    RunFrames(1, 0.5f);
    EXPECT_FALSE(a->gameObject()->activeSelf());  // reset and switched off
    RunFrames(1, 1.0f);                           // into the play clip: on and playing
    EXPECT_TRUE(a->gameObject()->activeSelf());
    RunFrames(1, 0.5f);
    // Half a second gives 5, so the frame that switched the Animer on did not advance it.
    EXPECT_FLOAT_EQ(Pos(a).x, 5);
    // Disturbing the position shows the next write is absolute: base 0 plus the curve at 0.75 s is
    // 7.5. A restart would have put the clock back to the beginning.
    a->transform()->localPosition.x = 0;
    RunFrames(1, 0.25f);  // the clip acts once: no restart
    EXPECT_FLOAT_EQ(Pos(a).x, 7.5f);
}
