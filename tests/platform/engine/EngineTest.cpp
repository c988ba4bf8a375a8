/*
 * Pins down the engine's timing rules: when lifecycle methods run, when destruction takes effect,
 * how coroutines wait and end, and how scenes load. Most tests build a few objects, run an exact
 * number of frames and compare what was noted. Recorder writes its calls through a global pointer
 * to the running test's list, which SetUp and TearDown switch on and off. Many results depend on
 * the frame count and length, so changing either means working out the expected values again.
 */
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {
// Null outside an EngineTest, in which case Note drops its text.
std::vector<std::string>* g_calls = nullptr;
void Note(const std::string& s) {
    if (g_calls) g_calls->push_back(s);
}

// The tag is read at each call, so a test can see whether it was set before or after Awake.
struct Recorder : Behaviour {
    std::string tag = "r";
    void Awake() override { Note(tag + ":Awake"); }
    void OnEnable() override { Note(tag + ":OnEnable"); }
    void Start() override { Note(tag + ":Start"); }
    void Update() override { Note(tag + ":Update"); }
    void LateUpdate() override { Note(tag + ":LateUpdate"); }
    void OnDisable() override { Note(tag + ":OnDisable"); }
    void OnDestroy() override { Note(tag + ":OnDestroy"); }
};

// The steps field shows how far the routine got: 0 not started, 1 waiting, 2 finished. resumedAt
// stays at -1 until the wait is over.
struct Waiter : Behaviour {
    int steps = 0;
    float resumedAt = -1;
    Routine WaitOne() {
        steps = 1;
        co_await WaitForSeconds(1.0f);
        resumedAt = Time::time();
        steps = 2;
    }
};

class EngineTest : public TestWorld {
protected:
    std::vector<std::string> calls;
    void SetUp() override {
        TestWorld::SetUp();
        g_calls = &calls;
    }
    // Undoes SetUp in reverse order. The pointer is cleared first, so callbacks that run while the
    // world is torn down are not noted.
    void TearDown() override {
        g_calls = nullptr;
        TestWorld::TearDown();
    }
    // A missing entry gives SIZE_MAX, which compares greater than any real index. An order check
    // alone would therefore pass for a call that never came.
    size_t IndexOf(const std::string& s) {
        auto it = std::find(calls.begin(), calls.end(), s);
        return it == calls.end() ? SIZE_MAX : static_cast<size_t>(it - calls.begin());
    }
};
}  // namespace

TEST_F(EngineTest, LifecycleOrderAwakeEnableStartUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, while Start waits for the first frame and comes
    // just before the first Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(EngineTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_TRUE(calls.empty());
    // Awake and OnEnable are made up for inside SetActive itself, with no frame needed. OnDisable
    // below comes just as directly.
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(calls.back(), "r:OnDisable");
}

// Inside a prefab's builder Awake is held back until the builder is done. Outside of one it runs
// at once, so setting the tag after AddComponent would come too late and the list would say
// "r:Awake".
TEST_F(EngineTest, ConstructionRunsAwakeAfterFieldsAreSet) {
    PrefabRegistry::Register({"thing", [] {
                                  auto* g = GameObject::Create("thing");
                                  g->AddComponent<Recorder>()->tag = "built";
                                  return g;
                              }});
    Instantiate(PrefabRegistry::Get("thing"));
    EXPECT_EQ(calls, (std::vector<std::string>{"built:Awake", "built:OnEnable"}));
}

TEST_F(EngineTest, DestroyIsDeferredToEndOfFrameAndOnDestroyRunsOnce) {
    // Asks for its own destruction twice in one frame, which must still lead to a single
    // OnDestroy.
    struct SelfDestroyer : Behaviour {
        void Update() override {
            Destroy(gameObject());
            Destroy(gameObject());
            stillThere = gameObject()->IsAlive();
        }
        bool stillThere = false;
    };
    auto* go = GameObject::Create("victim");
    auto* rec = go->AddComponent<Recorder>();
    auto* sd = go->AddComponent<SelfDestroyer>();
    // Refs turn false when their object is gone. The raw pointers cannot show that and must not be
    // used after the frame.
    Ref<GameObject> ref(go);
    Ref<Recorder> recRef(rec);
    bool aliveInFrame = false;
    // PreRender comes after Update, so the hook looks at the object between the Destroy call and
    // the end of the frame. It captures locals and is removed right after that frame.
    int hook = Engine::AddHook(Phase::PreRender, [&] { aliveInFrame = ref && Find("victim") != nullptr; });
    RunFrames(1);
    Engine::RemoveHook(hook);
    EXPECT_TRUE(aliveInFrame);  // still findable after Destroy, until the end of the frame
    (void)sd;
    EXPECT_FALSE(ref);
    EXPECT_FALSE(recRef);
    // The count also makes the order check below meaningful, since it proves that OnDestroy is in
    // the list.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r:OnDestroy"), 1);
    EXPECT_LT(IndexOf("r:Update"), IndexOf("r:OnDestroy"));
    EXPECT_EQ(Find("victim"), nullptr);
}

TEST_F(EngineTest, DestroyedChildGoesWithParent) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>()->tag = "child";
    Ref<GameObject> childRef(child);
    // Only the parent is destroyed; the child and its component must follow through the hierarchy.
    Destroy(parent);
    EXPECT_TRUE(childRef);  // still there until the end of the frame
    RunFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(IndexOf("child:OnDestroy") != SIZE_MAX, true);
}

TEST_F(EngineTest, RoutineWaitsForScaledSecondsAndFreezesAtTimeScaleZero) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->WaitOne());
    EXPECT_EQ(w->steps, 1);  // first step runs inside StartCoroutine
    RunFrames(3, 0.25f);     // t = 0.75
    EXPECT_EQ(w->steps, 1);
    Time::SetTimeScale(0);
    // Five seconds of frames at scale 0 add nothing to the wait, which stays at 0.75 of 1 second.
    RunFrames(20, 0.25f);
    EXPECT_EQ(w->steps, 1);
    Time::SetTimeScale(1);
    RunFrames(1, 0.25f);  // t = 1.0
    EXPECT_EQ(w->steps, 2);
    EXPECT_FLOAT_EQ(w->resumedAt, 1.0f);
}

// One host is destroyed and the other only switched off. The frames then cover 2.5 s, more than
// the 1 s wait, so a surviving routine would have reached step 2.
TEST_F(EngineTest, RoutineEndsWithItsHostDestroyedOrDeactivated) {
    auto* a = GameObject::Create("a")->AddComponent<Waiter>();
    auto* b = GameObject::Create("b")->AddComponent<Waiter>();
    a->StartCoroutine(a->WaitOne());
    b->StartCoroutine(b->WaitOne());
    Ref<Waiter> bRef(b);
    b->gameObject()->SetActive(false);
    Destroy(a->gameObject());
    RunFrames(1, 0.5f);
    RunFrames(4, 0.5f);
    // Switching off does not destroy, so b may still be read.
    ASSERT_TRUE(bRef);
    EXPECT_EQ(b->steps, 1);
    b->gameObject()->SetActive(true);
    RunFrames(4, 0.5f);
    EXPECT_EQ(b->steps, 1);  // reactivating does not revive a stopped routine
}

TEST_F(EngineTest, NestedRoutinesAndAwaitables) {
    // Chains the kinds of waiting in one routine, with a log entry after each, and ends with an
    // exception.
    struct Nest : Behaviour {
        std::vector<std::string> log;
        Routine Inner() {
            log.push_back("inner-start");
            co_await NextFrame();
            log.push_back("inner-end");
        }
        Routine Outer() {
            log.push_back("outer-start");
            co_await Inner();
            log.push_back("outer-after-inner");
            co_await WaitUntil([this] { return flag; });
            log.push_back("until");
            co_await EndOfFrame();
            log.push_back("eof");
            throw std::runtime_error("boom");
        }
        bool flag = false;
    };
    auto* n = GameObject::Create("n")->AddComponent<Nest>();
    auto c = n->StartCoroutine(n->Outer());
    // Awaiting Inner runs it at once up to its own first wait, so both entries exist before any
    // frame.
    EXPECT_EQ(n->log, (std::vector<std::string>{"outer-start", "inner-start"}));
    RunFrames(1);
    // The end of Inner resumes Outer in the same frame, at no cost of an extra one.
    EXPECT_EQ(n->log.back(), "outer-after-inner");
    RunFrames(3);
    EXPECT_EQ(n->log.back(), "outer-after-inner");
    n->flag = true;
    // One frame is enough for both waits: the condition is met during it, and the routine goes on
    // at its end.
    RunFrames(1);
    EXPECT_EQ(n->log.back(), "eof");
    // The exception ends the routine and goes to the log; it does not come out of RunFrames.
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(Log::Contains("boom"));
}

TEST_F(EngineTest, SceneLoadsAreAsyncSingleDropsOthersAdditiveKeeps) {
    SceneRegistry::Register("scene_a", [] { GameObject::Create("in_a"); });
    SceneRegistry::Register("scene_b", [] { GameObject::Create("in_b"); });
    auto* kept = GameObject::Create("kept");
    // Marks the one object that must outlive a single load, while "loose" has no such mark and
    // must go.
    DontDestroyOnLoad(kept);
    GameObject::Create("loose");

    auto op = SceneManager::LoadSceneAsync("scene_a");
    // The load only begins here. The objects of the old scene stay and those of the new one appear
    // when a frame runs.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Find("in_a"), nullptr);
    RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(Find("in_a"), nullptr);
    EXPECT_EQ(Find("loose"), nullptr);
    EXPECT_NE(Find("kept"), nullptr);

    auto add = SceneManager::LoadSceneAsync("scene_b", LoadSceneMode::Additive);
    RunFrames(1);
    EXPECT_TRUE(add->isDone());
    EXPECT_NE(Find("in_a"), nullptr);
    EXPECT_NE(Find("in_b"), nullptr);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "scene_a");

    // Removes only the objects that scene_b brought in.
    auto un = SceneManager::UnloadSceneAsync("scene_b");
    RunFrames(1);
    EXPECT_TRUE(un->isDone());
    EXPECT_EQ(Find("in_b"), nullptr);
    EXPECT_NE(Find("in_a"), nullptr);
}

TEST_F(EngineTest, UnknownSceneLogsAndLoadsNothing) {
    SceneRegistry::Register("scene_a", [] { GameObject::Create("in_a"); });
    // Something must be open first, to show that a failed load does not drop it.
    ASSERT_TRUE(OpenScreen("scene_a"));
    auto op = SceneManager::LoadSceneAsync("scene_nope");
    EXPECT_TRUE(Log::Contains("scene_nope"));
    RunFrames(2);
    EXPECT_TRUE(op->isDone());
    // A failed load still counts as done, so code that waits for it does not hang. Callers have to
    // look at failed() as well.
    EXPECT_TRUE(op->failed());
    EXPECT_NE(Find("in_a"), nullptr);
    // The failure must not block later loads.
    EXPECT_TRUE(OpenScreen("scene_a"));
}

TEST_F(EngineTest, RoutineCanAwaitSceneLoad) {
    SceneRegistry::Register("scene_a", [] { GameObject::Create("in_a"); });
    struct Loader : Behaviour {
        bool done = false;
        Routine Go() {
            auto op = SceneManager::LoadSceneAsync("scene_a", LoadSceneMode::Additive);
            co_await op;
            // Looked up right after the wait, so it proves that the scene's objects exist by the
            // time the routine resumes.
            done = Find("in_a") != nullptr;
        }
    };
    auto* l = GameObject::Create("l")->AddComponent<Loader>();
    l->StartCoroutine(l->Go());
    RunFrames(3);
    EXPECT_TRUE(l->done);
}

TEST_F(EngineTest, TransformWorldMatrices) {
    auto* p = GameObject::Create("p");
    p->transform()->localPosition = {10, 0, 0};
    p->transform()->localScale = {2, 2, 2};
    auto* c = GameObject::Create("c", p->transform());
    c->transform()->localPosition = {1, 1, 0};
    // The parent's scale applies to the child's offset before its position is added: x is 10 + 2 *
    // 1 = 12 and y is 2 * 1 = 2.
    Vector3 w = c->transform()->position();
    EXPECT_FLOAT_EQ(w.x, 12);
    EXPECT_FLOAT_EQ(w.y, 2);
    // A quarter turn about z takes the scaled offset (2, 2) to (-2, 2), so the child lands at (8,
    // 2).
    p->transform()->localRotation = Quaternion::Euler(0, 0, 90);
    w = c->transform()->position();
    EXPECT_NEAR(w.x, 8, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // With true the world position is kept, so the local position takes over the world value 8.
    // The path "p/c" no longer finds the child, as it is now a root.
    c->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform()->localPosition.x, 8, 1e-4);
    EXPECT_EQ(Find("p/c"), nullptr);
    EXPECT_NE(Find("c"), nullptr);
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
    struct Fixed : Behaviour {
        int n = 0;
        void FixedUpdate() override { ++n; }
    };
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    RunFrames(1);  // Start happens in the first frame; fixed updates begin after
    // Clears any count from the first frame, so that only the ten frames below are measured.
    f->n = 0;
    RunFrames(10, 0.05f);  // 0.5 s = 25 steps of 0.02
    EXPECT_EQ(f->n, 25);
}

TEST_F(EngineTest, ServiceCallbacksRunOnALaterFrame) {
    bool ran = false;
    // Capturing a local by reference works because the frame that runs the callback comes before
    // the end of this test.
    MainThread::Post([&] { ran = true; });
    EXPECT_FALSE(ran);
    RunFrames(1);
    EXPECT_TRUE(ran);
}

// The same seed, or a saved state put back, must give the same next value. Both ends of the range
// 0 to 1 are allowed, so code that turns a value into an index has to cope with exactly 1.
TEST(RandomTest, FloatsCoverBothEndsAndStateRoundTrips) {
    Random::InitState(7);
    auto s = Random::state();
    float a = Random::value();
    Random::SetState(s);
    EXPECT_EQ(Random::value(), a);
    Random::InitState(7);
    EXPECT_EQ(Random::value(), a);
    for (int i = 0; i < 10000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    // Chance would hardly ever hit the exact ends, so they are scripted here and come out in the
    // given order.
    Random::Script({1.0f, 0.0f});
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::value(), 0.0f);
}
