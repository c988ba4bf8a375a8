/*
 * Checks how timed challenges count results, run out of time and get replaced, using a small
 * database with one pool of definitions for each slot. The fixture provides the database and then
 * fills the three slots of the save state from its initial definitions. Tests change those slots
 * directly, feed results through ChallengesSys and read the same slots back. Time is the device
 * clock, which the tests move by hand.
 */
#include <gtest/gtest.h>

#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Random.h"
#include "progression/ChallengesSys.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

ChallengeDefinition Def(int minutes, ChallengeType type, int amount, const char* reward = "chest_small") {
    return ChallengeDefinition{minutes, type, amount, reward};
}

class ChallengesSysTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        ChallengesDB db;
        db.challenge_defs_short = {Def(30, ChallengeType::NumBingos, 3), Def(45, ChallengeType::Tickets, 20)};
        db.challenge_defs_medium = {Def(120, ChallengeType::Tokens, 50)};
        db.challenge_defs_long = {Def(600, ChallengeType::NumGames, 10, "chest_large")};
        // These go to slots 0, 1 and 2 in this order: 3 bingos in 30 minutes, 10 tokens in 60, 5
        // games in 90. The tests rely on these targets and times.
        db.challenge_initialDefs = {Def(30, ChallengeType::NumBingos, 3), Def(60, ChallengeType::Tokens, 10),
                                    Def(90, ChallengeType::NumGames, 5)};
        db.challenge_TypeDefs = {{ChallengeType::Tokens, "icon_token", "Tokens"}};
        ChallengesDB::Provide(db);
        // Has to follow Provide, because the initial definitions come from the database.
        ChallengesSys::ClearAndInitAllInitialChallenges();
    }
    // Returns a reference into the save state, so SetState here changes the slot that
    // ChallengesSys works on.
    static SingleTimedChallenge& Slot(int i) { return GameVars::saveState.timedChallenges[static_cast<size_t>(i)]; }
};

}  // namespace

TEST_F(ChallengesSysTest, ResultsCountOnlyOnActiveSlotsOfTheirType) {
    EXPECT_EQ(ChallengesSys::GetNumChallengesInactive(), 3);  // all FirstTime
    ChallengesSys::AddItemCollected(ChallengeType::NumBingos, 5);
    EXPECT_EQ(Slot(0).currentAmount, 0);  // FirstTime slots wait to be started

    for (int i = 0; i < 3; ++i) Slot(i).SetState(SingleTimedChallengeState::Active);
    EXPECT_EQ(ChallengesSys::GetNumChallengesInactive(), 0);
    ChallengesSys::AddItemCollected(ChallengeType::Tickets, 7);  // no slot counts tickets
    ChallengesSys::AddItemCollected(ChallengeType::Tokens, 0);
    EXPECT_EQ(Slot(1).currentAmount, 0);
    // The target is 10: nine tokens leave the slot active, and the next one completes it.
    ChallengesSys::AddItemCollected(ChallengeType::Tokens, 9);
    EXPECT_EQ(Slot(1).state, SingleTimedChallengeState::Active);
    ChallengesSys::AddItemCollected(ChallengeType::Tokens, 1);
    EXPECT_EQ(Slot(1).currentAmount, 10);
    EXPECT_EQ(Slot(1).state, SingleTimedChallengeState::Completed);
    ChallengesSys::AddItemCollected(ChallengeType::Tokens, 1);  // Completed is no longer counted
    EXPECT_EQ(Slot(1).currentAmount, 10);
    ChallengesSys::AddItemCollected(ChallengeType::NumGames, 1);
    EXPECT_EQ(Slot(2).currentAmount, 1);
    // Slot 1 is completed and so counts as inactive, while slots 0 and 2 are still active.
    EXPECT_EQ(ChallengesSys::GetNumChallengesInactive(), 1);
}

TEST_F(ChallengesSysTest, OutOfTimeSlotsAreSkippedAndThenFail) {
    Slot(0).SetState(SingleTimedChallengeState::Active);
    Slot(1).SetState(SingleTimedChallengeState::Completed);
    RunSeconds(1);
    // Both started at the same device time; move the device clock past the first's 30 minutes.
    eng::DeviceClock::SetUtcNow(eng::DeviceClock::UtcNow().AddMinutes(31));
    // Enough bingos to complete slot 0, but its time is over. Adding results skips the slot
    // without changing its state; the update call below is what turns it to Failed.
    ChallengesSys::AddItemCollected(ChallengeType::NumBingos, 3);
    EXPECT_EQ(Slot(0).currentAmount, 0);
    EXPECT_EQ(Slot(0).state, SingleTimedChallengeState::Active);
    EXPECT_TRUE(Slot(0).UpdateChallengeAfterUpdatingAmount(false));
    EXPECT_EQ(Slot(0).state, SingleTimedChallengeState::Failed);
    // 31 + 30 = 61 minutes since the start, one more than slot 1 allows.
    eng::DeviceClock::SetUtcNow(eng::DeviceClock::UtcNow().AddMinutes(30));  // past the second's 60
    EXPECT_TRUE(Slot(1).UpdateChallengeAfterUpdatingAmount(false));
    EXPECT_EQ(Slot(1).state, SingleTimedChallengeState::Failed);  // unclaimed reward lost
}

TEST_F(ChallengesSysTest, NewChallengesFromTheSlotsPool) {
    // Scripts the next random value to the top of its range, which picks entry 1 of the two in the
    // short pool.
    eng::Random::Script({1.0f});
    SingleTimedChallenge* slot = ChallengesSys::SetNewChallenge(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->challengeType, ChallengeType::Tickets);  // the last entry: upper end included
    EXPECT_FLOAT_EQ(slot->timeNeededInSeconds, 45 * 60);
    EXPECT_EQ(slot->state, SingleTimedChallengeState::Active);
    EXPECT_EQ(slot->currentAmount, 0);
    EXPECT_TRUE(slot->IsWithinTime());

    slot = ChallengesSys::SetNewChallenge(2);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->rewardInventoryItemID, "chest_large");
    // A definition passed in is used as it is, without a draw from the pool: 30 minutes become 30
    // * 60 = 1800 seconds.
    EXPECT_FLOAT_EQ(ChallengesSys::SetNewChallenge(1, Def(30, ChallengeType::CardsPlayed, 8))->timeNeededInSeconds,
                    1800);
    // Slots run from 0 to 2, so 3 and 5 have no pool and give null.
    EXPECT_EQ(ChallengesSys::GetRandomDef(3), nullptr);
    EXPECT_EQ(ChallengesSys::SetNewChallenge(5), nullptr);

    EXPECT_EQ(ChallengesDB::Get()->GetTypeDefByType(ChallengeType::Tokens)->displayName, "Tokens");
    EXPECT_EQ(ChallengesDB::Get()->GetTypeDefByType(ChallengeType::NumGames), nullptr);
}
