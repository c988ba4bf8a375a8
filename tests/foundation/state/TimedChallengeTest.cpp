/*
 * Tests a single timed challenge, from its set-up out of a definition through its countdown to the
 * change of state when its amount or time has moved on. A challenge keeps the start of its timer
 * and the seconds it needs, and being within time is judged from the device clock. The last test
 * counts the challenges still waiting in the shared game state.
 */
#include <gtest/gtest.h>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/io/DateTime.h"
#include "progression/ChallengesSys.h"
#include "progression/SingleTimedChallenge.h"
#include "tests/foundation/state/StateTestWorld.h"

namespace {
class TimedChallengeTest : public StateTestWorld {};
}  // namespace

TEST_F(TimedChallengeTest, TimerAndRemainingText) {
    SingleTimedChallenge c;
    ChallengesSys::SetChallengeFromDef(c, ChallengeDefinition{30, ChallengeType::Tokens, 20, "chest_small"});
    // The definition gives the time in minutes: 30 * 60 = 1800 seconds.
    EXPECT_FLOAT_EQ(c.timeNeededInSeconds, 1800);
    EXPECT_EQ(c.state, SingleTimedChallengeState::Active);
    EXPECT_EQ(c.rewardInventoryItemID, "chest_small");
    EXPECT_EQ(c.lastTime.Get().Kind(), eng::DateTimeKind::Local);

    c.StartTimerSeconds(3600 + 5 * 60 + 3);
    EXPECT_EQ(c.GetTimeSpanRemainingString(), "1:5:3");
    // The text shows hours, minutes and seconds without padding, and the hours leave out whole
    // days: 25 hours are 1 day and 1 hour, hence "1:0:0".
    c.StartTimerSeconds(25 * 3600);
    EXPECT_EQ(c.GetTimeSpanRemainingString(), "1:0:0");
    EXPECT_TRUE(c.IsWithinTime());
    eng::DeviceClock::Advance(eng::TimeSpan(-1, 0, 0, 0));  // the clock set back before the start
    EXPECT_FALSE(c.IsWithinTime());
}

TEST_F(TimedChallengeTest, ReEvaluation) {
    struct Case {
        SingleTimedChallengeState from;
        int amount;
        bool outOfTime;
        SingleTimedChallengeState to;
        bool changed;
    };
    using S = SingleTimedChallengeState;
    // Time is judged before the amount: an Active challenge with 5 of 5 still fails once it is out
    // of time, and so does a Completed one that was not claimed. FirstTime, Claimed and Failed
    // stay as they are.
    const Case cases[] = {
        {S::Active, 2, false, S::Active, false},       {S::Active, 5, false, S::Completed, true},
        {S::Active, 5, true, S::Failed, true},         {S::Completed, 5, true, S::Failed, true},
        {S::FirstTime, 5, false, S::FirstTime, false}, {S::Claimed, 5, true, S::Claimed, false},
        {S::Failed, 5, false, S::Failed, false},
    };
    for (const auto& k : cases) {
        SingleTimedChallenge c;
        // A timer of 0 seconds has run out as soon as it starts, so no clock change is needed.
        c.StartTimerSeconds(k.outOfTime ? 0 : 600);
        c.challengeAmt = 5;
        c.currentAmount = k.amount;
        c.state = k.from;
        EXPECT_EQ(c.UpdateChallengeAfterUpdatingAmount(false), k.changed)
            << static_cast<int>(k.from) << " " << k.amount;
        EXPECT_EQ(c.state, k.to) << static_cast<int>(k.from) << " " << k.amount;
    }
}

TEST_F(TimedChallengeTest, FreshStateHasThreeChallengesWaitingToStart) {
    GameVars::DoReset();
    EXPECT_EQ(ChallengesSys::GetNumChallengesInactive(), 3);
    GameVars::saveState.timedChallenges[1].state = SingleTimedChallengeState::Active;
    EXPECT_EQ(ChallengesSys::GetNumChallengesInactive(), 2);
}
