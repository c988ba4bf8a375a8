/*
 * Checks how a flower's target size follows from its growth, and how its shown size closes 30
 * percent of the remaining gap each frame.
 */
#include <gtest/gtest.h>

#include "progression/ForestFlowerItem.h"
#include "tests/support/TestWorld.h"

namespace {
class ForestFlowerTest : public TestWorld {};
}  // namespace

TEST_F(ForestFlowerTest, GrowsFromItsSeedTowardTheGrowthsScaleThirtyPercentAFrame) {
    auto* flower = eng::GameObject::Create("Flower")->AddComponent<ForestFlowerItem>();
    flower->scale_seed = 0.1f;
    flower->scale0 = 0.2f;
    flower->scale1 = 1;
    flower->InitFromController();
    struct Case {
        float growth, target;
    };
    // Growth of 0.01 or less gives the seed size. Above that the target runs from scale0 to
    // scale1: 0.5 gives 0.2 + 0.5 * 0.8 = 0.6.
    for (const Case& c : {Case{0, 0.1f}, Case{0.01f, 0.1f}, Case{-1, 0.1f}, Case{0.5f, 0.6f}, Case{1, 1}}) {
        flower->SetGrowth(c.growth);
        EXPECT_FLOAT_EQ(flower->toScale, c.target) << c.growth;
    }
    flower->SetGrowth(0.5f);
    RunFrames(1);
    // No frame has run before, so the size is still the seed's 0.1: one step covers 0.3 of the 0.5
    // gap and gives 0.25.
    EXPECT_NEAR(flower->scale, 0.1f + 0.5f * 0.3f, 1e-5f);
    EXPECT_NEAR(flower->transform()->localScale.x, flower->scale, 1e-6f);
    RunFrames(60);
    EXPECT_NEAR(flower->scale, 0.6f, 1e-4f);
}
