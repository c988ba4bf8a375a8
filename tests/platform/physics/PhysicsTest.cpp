/*
 * Runs the 3D and 2D physics through whole engine frames. Each test builds its objects, lets
 * frames or seconds pass, then reads positions, velocities, ray hits and step counts. What bodies
 * report to each other is caught by listener behaviours that only count and remember the last
 * contact. Physics moves in fixed steps, so forces, velocities and contact reports show up after a
 * step has run, while ray queries see a moved static collider at once.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// Counts what a behaviour hears of 3D contacts.
struct Contacts3D : Behaviour, CollisionListener {
    // Counts and not flags, so that a test can tell a single report from repeated ones.
    int enter = 0, stay = 0, exit = 0, triggerEnter = 0, triggerExit = 0;
    // Set by both solid contacts and triggers, so it names whichever came last. Tests only compare
    // the pointer.
    Collider* lastOther = nullptr;
    Vector3 lastRelativeVelocity;
    void OnCollisionEnter(const Collision& c) override {
        ++enter;
        lastOther = c.collider;
        lastRelativeVelocity = c.relativeVelocity;
    }
    void OnCollisionStay(const Collision&) override { ++stay; }
    void OnCollisionExit(const Collision&) override { ++exit; }
    void OnTriggerEnter(Collider* other) override {
        ++triggerEnter;
        lastOther = other;
    }
    void OnTriggerExit(Collider*) override { ++triggerExit; }
};

// The 2D counterpart. Here only triggers set lastOther; a solid contact leaves just its speed, as
// a length, so the direction doesn't matter.
struct Contacts2D : Behaviour, CollisionListener2D {
    int enter = 0, triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    Collider2D* lastOther = nullptr;
    float lastImpactSpeed = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enter;
        lastImpactSpeed = c.relativeVelocity.magnitude();
    }
    void OnTriggerEnter2D(Collider2D* other) override {
        ++triggerEnter;
        lastOther = other;
    }
    void OnTriggerStay2D(Collider2D*) override { ++triggerStay; }
    void OnTriggerExit2D(Collider2D*) override { ++triggerExit; }
};

class PhysicsTest : public TestWorld {
protected:
    // Has a collider but no body, so it stays put. The box is centred on its position: with the
    // default size its top is half a unit above it.
    BoxCollider* Ground(Vector3 at = {}, Vector3 size = {10, 1, 10}) {
        auto* go = GameObject::Create("Ground");
        go->transform()->localPosition = at;
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // The Rigidbody is what makes it fall. The sphere keeps its default size, and on the default
    // ground its centre comes to rest at y = 1.
    GameObject* Ball(Vector3 at) {
        auto* go = GameObject::Create("Ball");
        go->transform()->localPosition = at;
        go->AddComponent<SphereCollider>();
        go->AddComponent<Rigidbody>();
        return go;
    }
};

TEST_F(PhysicsTest, RaycastDownHitsTheGroundBelowAndMissesBeside) {
    BoxCollider* ground = Ground();
    auto hit = Physics::Raycast({1, 10, 2}, Vector3::down());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ground);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 1, 1e-4f);
    // The ray starts at y = 10 and meets the top of the box at 0.5, which leaves 9.5.
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4f);

    EXPECT_FALSE(Physics::Raycast({20, 10, 0}, Vector3::down()));       // beside it
    EXPECT_FALSE(Physics::Raycast({1, 10, 2}, Vector3::down(), 5.0f));  // too short
    EXPECT_FALSE(Physics::Raycast({1, 10, 2}, Vector3::up()));
    // Without a mask a query skips this layer. Asking for Everything finds the box again, and so
    // does the collider's own Raycast, which is given no mask.
    ground->gameObject()->layer = LayerMask::IgnoreRaycast;
    EXPECT_FALSE(Physics::Raycast({1, 10, 2}, Vector3::down()));
    EXPECT_TRUE(Physics::Raycast({1, 10, 2}, Vector3::down(), Physics::kInfinity, LayerMask::Everything));
    EXPECT_TRUE(ground->Raycast(Ray({1, 10, 2}, Vector3::down()), 100));

    // A static collider follows its transform, also between steps.
    ground->gameObject()->layer = LayerMask::Default;
    // No frame runs between the move and the query. The centre is now at -3, so the top is at
    // -2.5.
    ground->transform()->localPosition = {0, -3, 0};
    hit = Physics::Raycast({1, 10, 2}, Vector3::down());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, -2.5f, 1e-4f);
    ground->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({1, 10, 2}, Vector3::down()));
}

TEST_F(PhysicsTest, MeshColliderGroundIsHitOnItsTriangles) {
    auto mesh = std::make_shared<Mesh>();
    // The height goes from 0 at z = -5 to 1 at z = 5, so the ray at z = 0 meets it at 0.5.
    mesh->SetVertices({{-5, 0, -5}, {-5, 1, 5}, {5, 1, 5}, {5, 0, -5}});  // a ramp rising toward +z
    // The corner order decides which way a face looks. For 0, 1, 2 the edges (0, 1, 10) and (10,
    // 1, 10) give the normal direction (0, 100, -10): up, and leaning back toward -z.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* go = GameObject::Create("Hill");
    go->AddComponent<MeshCollider>()->sharedMesh = mesh;
    auto hit = Physics::Raycast({0, 20, 0}, Vector3::down());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    EXPECT_LT(hit->normal.z, 0);
}

TEST_F(PhysicsTest, FallingBodyLandsOnceAndComesToRest) {
    BoxCollider* ground = Ground();
    auto* groundEars = ground->gameObject()->AddComponent<Contacts3D>();
    GameObject* ball = Ball({0, 4, 0});
    auto* ballEars = ball->AddComponent<Contacts3D>();

    RunSeconds(4);
    EXPECT_EQ(ballEars->enter, 1);
    EXPECT_EQ(ballEars->exit, 0);
    EXPECT_GT(ballEars->stay, 0);
    EXPECT_EQ(ballEars->lastOther, ground);
    EXPECT_LT(ballEars->lastRelativeVelocity.y, -5);  // it hit while falling at about 7 m/s
    EXPECT_EQ(groundEars->enter, 1);
    // The ground's top at 0.5 plus the sphere's radius of 0.5.
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
    EXPECT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());

    // Lifted clear, it leaves the ground once.
    ball->transform()->localPosition = {0, 5, 0};
    RunFrames(2);
    EXPECT_EQ(ballEars->exit, 1);
}

TEST_F(PhysicsTest, PhysicsAdvancesOnlyInWholeFixedSteps) {
    Ground();
    GameObject* ball = Ball({0, 3, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    // Time that doesn't fill a step is carried over. 15 ms gives none; with 15 more there are 30,
    // so one step and 10 left; 50 more make 60, so three further steps.
    Engine::Tick(0.015f);
    EXPECT_EQ(Physics::stepCount(), 0u);
    EXPECT_EQ(ball->transform()->position().y, 3.0f);
    Engine::Tick(0.015f);  // 30 ms: one 20 ms step
    EXPECT_EQ(Physics::stepCount(), 1u);
    EXPECT_LT(ball->transform()->position().y, 3.0f);
    EXPECT_LT(rb->velocity().y, 0);
    Engine::Tick(0.05f);  // 80 ms: four steps in all
    EXPECT_EQ(Physics::stepCount(), 4u);

    // Frames still go by at time scale 0, but they add no time toward the next step, so the body
    // hangs still in the air.
    Time::SetTimeScale(0);
    float y = ball->transform()->position().y;
    RunFrames(10);
    EXPECT_EQ(Physics::stepCount(), 4u);
    EXPECT_EQ(ball->transform()->position().y, y);
}

TEST_F(PhysicsTest, ForcesTorqueAndSettingsActAtTheNextStep) {
    // Without gravity, only the pushes below can move the ball.
    Physics::SetGravity({0, 0, 0});
    GameObject* ball = Ball({0, 0, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->mass = 2;
    // An impulse is divided by the mass, 4 / 2 = 2, while the velocity change on the next line is
    // taken as it is, whatever the mass. Both are held until a step runs, so the velocity still
    // reads zero right after.
    rb->AddForce({4, 0, 0}, ForceMode::Impulse);  // 2 m/s
    rb->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(rb->velocity(), Vector3(0, 0, 0));
    RunSeconds(0.5f);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-3f);
    EXPECT_NEAR(rb->angularVelocity().y, 1, 0.05f);
    // Half a second at 2 m/s makes one metre.
    EXPECT_NEAR(ball->transform()->position().x, 1, 0.05f);

    rb->isKinematic = true;  // now the transform leads
    ball->transform()->localPosition = {7, 0, 0};
    RunFrames(3);
    EXPECT_EQ(ball->transform()->position(), Vector3(7, 0, 0));

    Engine::Reset();  // a new engine starts with the default world settings
    // Gravity was set to zero above, so the default coming back shows that the reset reached the
    // world settings. The ball and its body are not touched after the reset.
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    EXPECT_EQ(Physics::stepCount(), 0u);
}

TEST_F(PhysicsTest, TriggerReportsOverlapWithoutPushing) {
    auto* zone = Ground({0, 0, 0}, {4, 1, 4});
    // Turns the solid box into a zone that only reports. The ball must enter and leave it once
    // each, with no solid contact counted, and go on falling.
    zone->isTrigger = true;
    auto* zoneEars = zone->gameObject()->AddComponent<Contacts3D>();
    GameObject* ball = Ball({0, 3, 0});
    RunSeconds(1.5f);
    EXPECT_EQ(zoneEars->triggerEnter, 1);
    EXPECT_EQ(zoneEars->triggerExit, 1);
    EXPECT_EQ(zoneEars->lastOther, ball->GetComponent<Collider>());
    EXPECT_EQ(zoneEars->enter, 0);
    EXPECT_LT(ball->transform()->position().y, -2);
    // Queries can be told to pass through triggers.
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), 20, LayerMask::Everything));
    // The ray goes from y = 10 down to -1: long enough to cross the zone, too short to reach the
    // ball, which is below -2 by now. With triggers ignored, nothing is left to hit.
    EXPECT_FALSE(
        Physics::Raycast({0, 10, 0}, Vector3::down(), 11, LayerMask::Everything, QueryTriggerInteraction::Ignore));
}

TEST_F(PhysicsTest, TwoDimensionalTokenFallsThroughASlotTrigger) {
    auto* slot = GameObject::Create("Slot");
    // Slot and token lie at z = 5 but the floor at z = 0. The token still lands on it, since depth
    // plays no part in 2D contacts.
    slot->transform()->localPosition = {0, -2, 5};
    auto* area = slot->AddComponent<BoxCollider2D>();
    area->size = {2, 1};
    area->isTrigger = true;
    auto* slotEars = slot->AddComponent<Contacts2D>();
    auto* floor = GameObject::Create("Floor");
    floor->transform()->localPosition = {0, -6, 0};
    // The points are relative to the object, so this is a level line at y = -6. With a radius of
    // 0.25 the token rests at -5.75.
    floor->AddComponent<EdgeCollider2D>()->points = {{-5, 0}, {5, 0}};

    auto* token = GameObject::Create("Token");
    token->transform()->localPosition = {0, 0, 5};
    token->AddComponent<CircleCollider2D>()->radius = 0.25f;
    auto* rb = token->AddComponent<Rigidbody2D>();
    auto* tokenEars = token->AddComponent<Contacts2D>();

    RunSeconds(3);
    EXPECT_EQ(slotEars->triggerEnter, 1);
    EXPECT_GT(slotEars->triggerStay, 0);
    EXPECT_EQ(slotEars->triggerExit, 1);
    EXPECT_EQ(slotEars->lastOther, token->GetComponent<Collider2D>());
    // Both sides of an overlap hear of it, the token as well as the trigger.
    EXPECT_EQ(tokenEars->triggerEnter, 1);
    EXPECT_EQ(tokenEars->enter, 1);  // the floor
    EXPECT_GT(tokenEars->lastImpactSpeed, 5);
    EXPECT_NEAR(token->transform()->position().y, -5.75f, 0.05f);
    EXPECT_EQ(token->transform()->position().z, 5.0f);  // 2D leaves z alone
    EXPECT_TRUE(rb->IsSleeping());

    // A push wakes it and moves it at the next step.
    rb->AddForce({0, 3}, ForceMode2D::Impulse);
    RunFrames(2);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_GT(rb->velocity().y, 0);
}

TEST_F(PhysicsTest, ListenerThatDestroysItsObjectStopsHearing) {
    struct SelfDestruct : Behaviour, CollisionListener2D {
        // Points to a counter in the test, because the behaviour is gone by the time the count is
        // read.
        int* heard = nullptr;
        void OnCollisionEnter2D(const Collision2D&) override {
            ++*heard;
            // Destroys this very behaviour while the physics is still reporting the contact, so
            // nothing may use its members after this call.
            DestroyImmediate(gameObject());
        }
    };
    auto* floor = GameObject::Create("Floor");
    floor->AddComponent<BoxCollider2D>()->size = {10, 1};
    auto* token = GameObject::Create("Token");
    token->transform()->localPosition = {0, 1, 0};
    token->AddComponent<CircleCollider2D>();
    token->AddComponent<Rigidbody2D>();
    int heard = 0;
    auto* ears = token->AddComponent<SelfDestruct>();
    ears->heard = &heard;
    // A Ref turns false once its object is destroyed; the raw pointer can't tell and must not be
    // followed after that.
    Ref<SelfDestruct> alive(ears);
    EXPECT_TRUE(RunUntil([&] { return !alive; }));
    EXPECT_EQ(heard, 1);
    // Gives later steps the chance to report to the dead listener; an error in doing so would show
    // in the log.
    RunSeconds(0.5f);
    EXPECT_FALSE(Log::Contains("threw"));
}

}  // namespace

// A conveyor: a kinematic body given a velocity moves by it, and what rests on it rides along.
TEST_F(PhysicsTest, AKinematicBodyWithAVelocityCarriesWhatRestsOnIt) {
    auto* belt = GameObject::Create("Belt");
    belt->AddComponent<BoxCollider>()->size = {20, 1, 20};
    auto* beltBody = belt->AddComponent<Rigidbody>();
    // Nothing pushes a kinematic body, neither gravity nor the box, so the belt stays up without
    // support and moves only by its own velocity.
    beltBody->isKinematic = true;
    auto* box = GameObject::Create("Box");
    // The belt's top is at 0.5 and the box reaches half a unit below its centre, so it starts just
    // touching.
    box->transform()->localPosition = {0, 1, 0};
    box->AddComponent<BoxCollider>();
    auto* boxBody = box->AddComponent<Rigidbody>();
    RunSeconds(1);  // settles on the belt
    beltBody->SetVelocity({0, 0, -1});
    RunSeconds(2);
    // Two seconds at -1 m/s.
    EXPECT_NEAR(belt->transform()->position().z, -2, 0.05f) << "the belt moved by its velocity";
    EXPECT_NEAR(boxBody->velocity().z, -1, 0.05f) << "the box rides at the belt's speed";
    // Looser than the other checks: friction first has to bring the box up to speed, so it may lag
    // behind the belt a little.
    EXPECT_NEAR(box->transform()->position().z, belt->transform()->position().z, 0.3f);

    // The belt put back by hand jumps there: nothing on it is flung.
    belt->transform()->SetPosition(belt->transform()->position() + Vector3{0, 0, 1});
    RunFrames(3);
    EXPECT_LT(boxBody->velocity().magnitude(), 1.2f);
    EXPECT_NEAR(beltBody->velocity().z, -1, 0.05f) << "and moves on at its speed";
}
