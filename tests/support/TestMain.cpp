// The main of every test binary: each test starts from a fresh engine and the game's run state as
// at process start, so a whole binary run in one process in any order behaves as one process per
// test does.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/support/GameRunState.h"

namespace {
class FreshRunState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        eng::Engine::Reset();
        ResetGameRunState();
    }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRunState);
    return RUN_ALL_TESTS();
}
