/*
 * Checks that playing a state with one of the creature behaviours attached writes a random idle
 * number into the Animator's IdleIndex parameter. The bear test plays the state many times to see
 * the whole range, 0 to 8.
 */
#include "foundation/anim/BearAnimStates.h"

#include <set>

#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class BearAnimStatesTest : public TestWorld {};

TEST_F(BearAnimStatesTest, EnteringTheMachinePicksOneOfNineIdles) {
    auto* animator = GameObject::Create("Bear")->AddComponent<Animator>();
    animator->AddBehaviour<BearAnimStates>();
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Lies outside the valid range, so a pick left over from the previous pass cannot satisfy
        // the checks.
        animator->SetInteger("IdleIndex", -1);
        animator->Play("Idle");
        const int idle = animator->GetInteger("IdleIndex");
        ASSERT_GE(idle, 0);
        ASSERT_LE(idle, 8);
        seen.insert(idle);
    }
    // If the nine picks are equally likely, 200 draws miss one of them less than once in a billion
    // runs.
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(BearAnimStatesTest, CatAndFoxPickTooThroughTheSameParameter) {
    for (int which = 0; which < 2; ++which) {
        auto* animator = GameObject::Create("Creature")->AddComponent<Animator>();
        if (which == 0)
            animator->AddBehaviour<CatAnimStates>();
        else
            animator->AddBehaviour<FoxAnimStates>();
        animator->SetInteger("IdleIndex", -1);
        animator->Play("Idle");
        EXPECT_GE(animator->GetInteger(Animator::StringToHash("IdleIndex")), 0);
    }
}

}  // namespace
