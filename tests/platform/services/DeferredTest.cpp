/*
 * Checks that deferred callbacks run on a later frame or after a stretch of game time, and are
 * dropped when their owner is cancelled or destroyed.
 */
#include "platform/services/Deferred.h"

#include "tests/support/TestWorld.h"

class DeferredTest : public TestWorld {};

TEST_F(DeferredTest, PostsRunOnALaterFrameAndDieWithTheirOwner) {
    int calls = 0;
    {
        svc::Deferred later;
        later.Post([&] { ++calls; });
        EXPECT_EQ(calls, 0);
        RunFrames(1);
        EXPECT_EQ(calls, 1);
        later.Post([&] { ++calls; });
    }
    // The second post was still queued when its owner died, so calls stays at 1.
    RunFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DeferredTest, AfterWaitsForGameTimeAndCancelDropsIt) {
    svc::Deferred later;
    int calls = 0;
    later.After(2.0, [&] { ++calls; });
    RunSeconds(1.9f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later.Pending(), 0);

    later.After(1.0, [&] { ++calls; });
    later.Cancel();
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
}
