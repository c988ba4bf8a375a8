/*
 * Runs one moving row and one resting token in the test world and checks position or velocity
 * after a set time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sidegames/Superdrop_Slot.h"
#include "tests/support/TestWorld.h"

namespace {
class Superdrop_SlotTest : public TestWorld {};
}  // namespace

TEST_F(Superdrop_SlotTest, ARowSwingsSidewaysBySineOfItsPhase) {
    auto* go = eng::GameObject::Create("Row");
    go->transform()->localPosition = {1, 3, 0};
    auto* row = go->AddComponent<Superdrop_Row>();
    row->distance = 2;
    // A quarter turn a second: after one second the sine is 1, so x goes from 1 to 1 + 2 * 1 = 3.
    row->speed = std::acos(-1.0f) / 2;
    RunSeconds(1);
    EXPECT_NEAR(go->transform()->localPosition.x, 3, 0.02f);
    EXPECT_EQ(go->transform()->localPosition.y, 3);
}

TEST_F(Superdrop_SlotTest, ASleepingTokenIsPushedUpward) {
    auto* floor = eng::GameObject::Create("Floor");
    floor->AddComponent<eng::EdgeCollider2D>()->points = {{-5, 0}, {5, 0}};
    auto* go = eng::GameObject::Create("Token");
    go->transform()->localPosition = {0, 0.3f, 0};
    go->AddComponent<eng::CircleCollider2D>()->radius = 0.25f;
    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    RunSeconds(3);
    ASSERT_TRUE(rb->IsSleeping());
    // Added only once the body sleeps, so that the upward speed measured below can come from the
    // token's push and not from the landing.
    auto* token = go->AddComponent<Superdrop_Token>();
    token->rb = rb;
    RunFrames(2);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_GT(rb->velocity().y, 0);
    EXPECT_LE(rb->velocity().magnitude(), 0.6f / rb->mass + 0.01f) << "a push of length 0.6";
}
