/*
 * Moves a spline cursor by distances, not ratios, and checks that it stops at both ends of the
 * path and stays put when there is no path.
 */
#include <gtest/gtest.h>

#include "platform/anim/Spline.h"
#include "tests/support/TestWorld.h"

using eng::Vector3;

namespace {
class SplineCursorTest : public TestWorld {};
}  // namespace

TEST_F(SplineCursorTest, MovesByADistanceAlongThePathAndStopsAtItsEnds) {
    auto* go = eng::GameObject::Create("Path");
    auto* path = go->AddComponent<eng::Spline>();
    path->points = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    auto* cursor = go->AddComponent<eng::SplineCursor>();
    cursor->SetDistanceRatio(0.5f);
    // The path is 20 long, so ratio 0.5 is at 10. Going back 5 leads to 5, which is ratio 0.25.
    cursor->Move(-5);
    EXPECT_NEAR(cursor->distanceRatio(), 0.25f, 1e-3f);
    EXPECT_NEAR(cursor->position().z, 5, 0.05f);
    // Too long a step is cut off at the start, and the move of 100 below at the end; neither wraps
    // around.
    cursor->Move(-50);
    EXPECT_FLOAT_EQ(cursor->distanceRatio(), 0);
    cursor->Move(100);
    EXPECT_FLOAT_EQ(cursor->distanceRatio(), 1);

    auto* lone = eng::GameObject::Create("NoPath")->AddComponent<eng::SplineCursor>();
    lone->SetDistanceRatio(0.4f);
    lone->Move(3);
    EXPECT_FLOAT_EQ(lone->distanceRatio(), 0.4f) << "without a path it stays";
}
