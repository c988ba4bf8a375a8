/*
 * Runs the map scene's spawners against registered test prefabs and checks when particles appear,
 * how they move and when they end. The flow is the same throughout: set the motion values, make an
 * avatar, make the controller, then Start and Run. The spawners look for the avatar, place
 * particles relative to it, and keep them in one optional list per kind. Times are measured from
 * startedAt, which Start sets after the first frame.
 */
#include "foundation/anim/MapSceneEffects.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "progression/UI_Quest_Avatar.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// A fixed step keeps spawn times predictable to within about one frame, which is why the
// tolerances are multiples of it.
constexpr float kDt = 0.02f;

class MapSceneEffectsTest : public TestWorld {
protected:
    // Particles of each kind, built as the map scene's templates would be; the tests change the
    // motion through these values.
    float butterflySpeed = 100;
    // A range of 0 to 0 gives a butterfly no wandering moves between coming down and rising.
    Vector2Int butterflyMoves{0, 0};
    float fireflySpeed = 4;
    std::vector<float> butterfliesMadeAt;

    void SetUp() override {
        TestWorld::SetUp();
        // The lambda captures the fixture and reads the speed when a particle is made, so a test
        // may set it after SetUp as long as nothing has spawned. It also notes the time of each
        // creation.
        PrefabRegistry::Register({"Butterfly", [this] {
                                      butterfliesMadeAt.push_back(Time::time() - startedAt);
                                      auto* go = GameObject::Create("Butterfly");
                                      auto* b = go->AddComponent<MapSceneButterfly>();
                                      b->maxSpeed = butterflySpeed;
                                      b->move_dNum = butterflyMoves;
                                      return go;
                                  }});
        PrefabRegistry::Register({"Firefly", [this] {
                                      auto* go = GameObject::Create("Firefly");
                                      auto* f = go->AddComponent<MapSceneFirefly>();
                                      f->maxSpeed = fireflySpeed;
                                      return go;
                                  }});
    }
    UI_Quest_Avatar* MakeAvatar(Vector3 at = {5, 0, 5}) {
        auto* go = GameObject::Create("Avatar");
        go->transform()->SetPosition(at);
        return go->AddComponent<UI_Quest_Avatar>();
    }
    // The controller; its spawners start with the next frame.
    MapSceneEffects* MakeEffects(int butterflies, int fireflies, int dustMotes) {
        // Prefabs and maximums are set before the controller wakes. A maximum of 0 keeps that
        // kind's spawner from running.
        ConstructionScope scope;
        auto* e = GameObject::Create("Effects")->AddComponent<MapSceneEffects>();
        e->butterflyPrefab = PrefabRegistry::Get("Butterfly");
        e->maxButterflies = butterflies;
        e->fireflyPrefab = PrefabRegistry::Get("Firefly");
        e->maxFireflies = fireflies;
        e->maxDustMotes = dustMotes;
        return e;
    }
    void Start() {
        RunFrames(1, kDt);
        // Taken after the frame that starts the spawners, so their waits count from about zero on
        // this clock.
        startedAt = Time::time();
    }
    void Run(float seconds) { RunSeconds(seconds, kDt); }
    float Now() const { return Time::time() - startedAt; }
    float startedAt = 0;
};

TEST_F(MapSceneEffectsTest, ButterfliesArriveOneEveryHalfSecondUpToTheMaximum) {
    // From 10 units up at 0.5 units a second.
    butterflySpeed = 0.5f;  // twenty seconds to come down: none ends during the test
    MakeAvatar();
    MapSceneEffects* effects = MakeEffects(3, 0, 0);
    Start();
    Run(10);
    ASSERT_EQ(butterfliesMadeAt.size(), 3u);
    // The first comes after a wait of 2 s, the next ones at intervals of 0.5 s. Ten seconds would
    // have allowed many more, so the count of 3 is the maximum at work.
    EXPECT_NEAR(butterfliesMadeAt[0], 2.0f, kDt * 1.5f);
    EXPECT_NEAR(butterfliesMadeAt[1], 2.5f, kDt * 1.5f);
    EXPECT_NEAR(butterfliesMadeAt[2], 3.0f, kDt * 1.5f);
    EXPECT_EQ(effects->butterflies->size(), 3u);
    EXPECT_EQ(FindObjectsOfType<MapSceneButterfly>().size(), 3u);
    // An optional without a value means the spawner never ran, which differs from a list that is
    // merely empty.
    EXPECT_FALSE(effects->fireflies.has_value());
}

TEST_F(MapSceneEffectsTest, AButterflyThatEndsIsReplacedWithinHalfASecond) {
    MakeAvatar();
    MapSceneEffects* effects = MakeEffects(3, 0, 0);
    Start();
    Run(4);
    ASSERT_EQ(butterfliesMadeAt.size(), 3u);
    // The first lands within a tenth of a second and rises for 3 s.
    while (effects->butterflies->size() == 3 && Now() < 8) Run(kDt);
    const float endedAt = Now();
    // Born at 2.0, about 0.1 s to fall 10 units at speed 100, then 3 s of rising: 5.1.
    EXPECT_NEAR(endedAt, 5.1f, 0.1f);
    EXPECT_EQ(effects->butterflies->size(), 2u);
    // Slightly more than the half second between checks of the list, so one check is sure to fall
    // inside it.
    Run(0.52f);
    ASSERT_EQ(butterfliesMadeAt.size(), 4u);
    EXPECT_LE(butterfliesMadeAt[3] - endedAt, 0.5f + kDt);
    EXPECT_LE(FindObjectsOfType<MapSceneButterfly>().size(), 3u);
}

TEST_F(MapSceneEffectsTest, AnAvatarMadeLaterIsFoundAtTheNextPoll) {
    MapSceneEffects* effects = MakeEffects(1, 0, 0);
    Start();
    Run(5);
    // Well past the usual 2 s, yet nothing spawns, because there is no avatar to place it by.
    EXPECT_TRUE(butterfliesMadeAt.empty());
    EXPECT_FALSE(effects->avatarGO);
    const float madeAt = Now();
    MakeAvatar();
    Run(0.2f);
    ASSERT_EQ(butterfliesMadeAt.size(), 1u);
    EXPECT_GT(butterfliesMadeAt[0], madeAt - kDt / 2);
    // The search repeats every 0.1 s, so the first butterfly follows within that time plus a frame
    // or so; the 2 s wait is not served again.
    EXPECT_LE(butterfliesMadeAt[0], madeAt + 0.1f + kDt * 1.5f);
}

TEST_F(MapSceneEffectsTest, AButterflyWithNoTargetsSettlesAtItsCentreThenRisesAndGoes) {
    butterflySpeed = 5;  // two seconds down from 10 units above
    MakeAvatar({5, 0, 5});
    MapSceneEffects* effects = MakeEffects(1, 0, 0);
    Start();
    Run(2.01f);
    ASSERT_EQ(effects->butterflies->size(), 1u);
    // The Ref ends the loop below when the butterfly destroys itself; a raw pointer would be left
    // dangling.
    Ref<MapSceneButterfly> b = (*effects->butterflies)[0];
    EXPECT_EQ(b->flyAroundPos, (Vector3{5, 0, 5}));
    float lowest = b->transform()->position().y;
    float arrivedAt = -1;
    // The limit of 12 s keeps a butterfly that never ends from hanging the test.
    while (b && Now() < 12) {
        const float y = b->transform()->position().y;
        if (y < lowest) lowest = y;
        // Records only the first time it gets this low, which is the moment the 3 s are counted
        // from.
        if (arrivedAt < 0 && y < 0.2f) arrivedAt = Now();
        Run(kDt);
    }
    EXPECT_LT(lowest, 0.2f);  // it came all the way down to its centre
    ASSERT_GT(arrivedAt, 0);
    EXPECT_NEAR(Now() - arrivedAt, 3.0f, 0.1f);  // and left 3 s after arriving
    EXPECT_FALSE(b);
    // The finished butterfly is also taken out of the controller's list.
    EXPECT_TRUE(effects->butterflies->empty());
}

TEST_F(MapSceneEffectsTest, AFireflyWithNoMovesDropsThenRisesForHalfASecondEach) {
    MakeAvatar({0, 0, 0});
    MapSceneEffects* effects = MakeEffects(0, 1, 0);
    Start();
    Run(2.01f);
    ASSERT_TRUE(effects->fireflies.has_value());
    ASSERT_EQ(effects->fireflies->size(), 1u);
    Ref<MapSceneFirefly> f = (*effects->fireflies)[0];
    const float bornAt = Now();
    Run(0.5f - kDt);
    // It starts 10 units above the avatar, so 10 - 4 * 0.5 = 8.
    EXPECT_NEAR(f->transform()->position().y, 8.0f, 0.15f);  // 0.5 s down at 4 units a second
    Run(0.4f);
    ASSERT_TRUE(f);
    // About 0.4 s of rising at 4 units a second brings it back to roughly 9.6.
    EXPECT_GT(f->transform()->position().y, 9.0f);  // heading up again
    while (f && Now() < bornAt + 3) Run(kDt);
    EXPECT_FALSE(f);
    // Half a second down and half a second up, with no moves between.
    EXPECT_NEAR(Now() - bornAt, 1.0f, 0.1f);
}

TEST_F(MapSceneEffectsTest, AKindWithMaximumZeroRunsNoSpawner) {
    MakeAvatar();
    MapSceneEffects* effects = MakeEffects(0, 0, 0);
    Start();
    Run(4);
    EXPECT_FALSE(effects->butterflies.has_value());
    EXPECT_FALSE(effects->fireflies.has_value());
    EXPECT_FALSE(effects->dustMotes.has_value());
    EXPECT_FALSE(effects->avatarGO);  // nothing looked for it
}

TEST_F(MapSceneEffectsTest, DustMotesDriftAndBobAroundTheirLine) {
    MakeAvatar({0, 0, 0});
    PrefabRegistry::Register({"Mote", [] {
                                  auto* go = GameObject::Create("Mote");
                                  auto* d = go->AddComponent<MapSceneDustMote>();
                                  // Both ends of each range are equal, so the random picks are
                                  // fixed: speed 1, bob speed 2 and bob height 0.5.
                                  d->vel_dx = {1, 1};
                                  d->offsetSpeed_d = {2, 2};
                                  d->offsetAmt_d = {0.5f, 0.5f};
                                  d->maxTime = 2;
                                  return go;
                              }});
    MapSceneEffects* effects = nullptr;
    {
        // Built by hand because MakeEffects assigns no dust mote prefab.
        ConstructionScope scope;
        effects = GameObject::Create("Effects")->AddComponent<MapSceneEffects>();
        effects->dustMotePrefab = PrefabRegistry::Get("Mote");
        effects->maxDustMotes = 1;
        effects->dustMoteTimer = 0.25f;
    }
    Start();
    Run(2.01f);
    ASSERT_EQ(effects->dustMotes->size(), 1u);
    Ref<MapSceneDustMote> mote = (*effects->dustMotes)[0];
    Run(1);
    // One second at speed 1.
    EXPECT_NEAR(mote->pos.x, 1.0f, 0.05f);
    EXPECT_EQ(mote->pos.y, 0);  // the bobbing is not added into pos
    // The bob is applied to the transform alone and stays within its height of 0.5, plus a little
    // rounding.
    EXPECT_LE(std::abs(mote->transform()->position().y), 0.5f + 1e-4f);
    // Brings the mote's age to about 2.05 s, just past its maxTime of 2.
    Run(1.05f);
    EXPECT_FALSE(mote);
}

}  // namespace
