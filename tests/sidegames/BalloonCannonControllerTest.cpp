/*
 * Plays the balloon cannon game by placing balloons by hand, so that neither wandering nor chance
 * decides a shot. A play is paid for, Fire launches a ball, and the controller's state goes from 1
 * in flight to 2 for a prize or 3 for a loss, then back to 0. The helpers hold the cloud still and
 * out of the line of fire; a test then moves single balloons in front of the muzzle. Balances are
 * read after the play is paid for, so they show prizes only.
 */
#include <gtest/gtest.h>

#include "economy/ConsumableAwardCard.h"
#include "economy/LootBoxDB.h"
#include "tests/sidegames/FunfairTestWorld.h"

namespace {

class BalloonCannonControllerTest : public BalloonCannonWorld {
protected:
    // Places a balloon of the current cloud at a world point, holding a prize or not.
    static void Put(BalloonCannon_Balloon* b, eng::Vector3 world, bool prize) {
        b->transform()->SetPosition(world);
        b->pos = b->transform()->localPosition;
        b->type = prize ? 0 : -1;
        b->moveVec = {};
        b->timer = 1000;  // no wandering during the test
    }
    // A cloud of n still balloons, far from the cannon's line.
    void StillCloud(int n) {
        Cannon()->numBalloons = n;
        Cannon()->moveVel0 = Cannon()->moveVel1 = 0;
        PayAPlay();
        for (auto* b : Balloons()) Put(b, {50, 50, 0}, false);
    }
    eng::Vector3 Muzzle() { return Cannon()->cannon->launchPos->position(); }
};

}  // namespace

TEST_F(BalloonCannonControllerTest, ThePrizeChanceDecidesEachBalloon) {
    // The two extremes take the luck out: at 0 every balloon must be empty and at 100 none may be.
    for (float chance : {0.0f, 100.0f}) {
        Cannon()->percentChanceOfContainingPrize = chance;
        Cannon()->DeleteAll();
        // The frame lets the old balloons disappear before new ones are made; otherwise the list
        // could hold both.
        RunFrames(1);
        Cannon()->InitBalloons();
        for (auto* b : Balloons()) EXPECT_EQ(b->IsEmpty(), chance == 0) << chance;
    }
}

TEST_F(BalloonCannonControllerTest, BalloonsPushApartAFixedStepPerOrderedPair) {
    auto* cannon = Cannon();
    cannon->balloonRadius = 0.1f;
    cannon->pushMultiplier = 0.01f;
    cannon->numBalloons = 2;
    cannon->DeleteAll();
    RunFrames(1);
    cannon->InitBalloons();
    auto balloons = Balloons();
    ASSERT_EQ(balloons.size(), 2u);
    balloons[0]->pos = {0, 0, 0};
    balloons[1]->pos = {0.1f, 0, 0};
    for (auto* b : balloons) b->timer = 1000;  // no wander
    cannon->UpdateBalloons();
    // The pair is handled twice, once from each side, and each time both balloons move 0.01 apart.
    // That makes 0.02 each: 0 becomes -0.02 and 0.1 becomes 0.12.
    EXPECT_NEAR(balloons[0]->pos.x, -0.02f, 1e-6f);
    EXPECT_NEAR(balloons[1]->pos.x, 0.12f, 1e-6f);

    balloons[0]->pos = {0.3f, 0, 0};
    // A gap of 0.000005 is too small to give a direction to push in, so the pair is left where it
    // is.
    balloons[1]->pos = {0.3f + 0.000005f, 0, 0};
    cannon->UpdateBalloons();
    EXPECT_FLOAT_EQ(balloons[0]->pos.x, 0.3f) << "balloons on top of each other are not pushed";
}

TEST_F(BalloonCannonControllerTest, OfTwoBalloonsInRangeTheFirstPopsAndAnEmptyHitCountsAsAWin) {
    StillCloud(2);
    auto balloons = Balloons();
    const eng::Vector3 aim = Muzzle() + eng::Vector3{0, 0.2f, 0};
    // Both balloons share one point, so distance cannot choose between them and their order in the
    // list does. The prize sits in the second to show that it is not reached.
    Put(balloons[0], aim, false);
    Put(balloons[1], aim, true);
    const int coinsBefore = CurrencySys::GetCurrency(CurrencyType::Coins);
    ASSERT_TRUE(Press("Fire"));
    RunFrames(2);
    EXPECT_EQ(Cannon()->state, 3) << "the empty first balloon lost the play";
    // The win count records a balloon that was hit, not a prize, so it rises even though the state
    // is a loss.
    EXPECT_EQ(Cannon()->session_numWins, 1);
    EXPECT_EQ(Cannon()->session_numplays, 1);
    EXPECT_EQ(Balloons().size(), 1u);
    EXPECT_EQ(eng::FindObjectOfType<BalloonCannon_CannonBall>(), nullptr) << "the ball is gone";
    RunSeconds(4);
    EXPECT_EQ(Cannon()->state, 0);
    EXPECT_EQ(eng::FindObjectOfType<ConsumableAwardCard>(), nullptr);
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), coinsBefore);
}

TEST_F(BalloonCannonControllerTest, AMissEndsWithTheBallsLifeAndTheRestFlyOff) {
    StillCloud(3);
    ASSERT_TRUE(Press("Fire"));
    // The two waits enclose the ball's life of about 5 seconds: still flying at 4.9, over at 5.1.
    RunSeconds(4.9f);
    EXPECT_EQ(Cannon()->state, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(Cannon()->state, 3);
    RunFrames(2);
    for (auto* b : Balloons()) {
        EXPECT_EQ(b->state, 1);
        EXPECT_EQ(b->moveAcc.y, 1);
        EXPECT_GE(b->moveVec.y, 10);
    }
}

TEST_F(BalloonCannonControllerTest, ADoubleTapOnFireIsOneBallAndOnePlay) {
    StillCloud(1);
    ASSERT_TRUE(Press("Fire"));
    // Calls the handler directly for the second tap, so the handler itself must turn it away and
    // cannot rely on the button being disabled.
    Cannon()->FirePressed();
    RunFrames(1);
    EXPECT_EQ(eng::FindObjectsOfType<BalloonCannon_CannonBall>().size(), 1u);
    EXPECT_EQ(Cannon()->session_numplays, 1);
}

TEST_F(BalloonCannonControllerTest, AHitPrizeBalloonLeavesTheFirstDrawnPrizeAndAwardsItOnce) {
    StillCloud(1);
    Put(Balloons()[0], Muzzle() + eng::Vector3{0, 0.2f, 0}, true);
    const int ffBefore = ServerTokens();
    ASSERT_TRUE(Press("Fire"));
    RunFrames(2);
    ASSERT_EQ(Cannon()->state, 2);
    // Takes the first drawn prize before it is awarded, for comparison with the card now and the
    // reward later.
    const LootBoxWinDef prize = Cannon()->winDefs.at(0);
    auto cards = eng::FindObjectsOfType<ConsumableAwardCard>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->lootBoxWinDef.itemDef.id, prize.itemDef.id);
    EXPECT_EQ(cards[0]->transform()->localScale.x, 1) << "shown at full size at once";
    RunSeconds(6);
    Settle();
    EXPECT_EQ(Cannon()->state, 0);
    ASSERT_EQ(Cannon()->_lootBoxItemRewardCollection.items.size(), 1u);
    EXPECT_EQ(Cannon()->_lootBoxItemRewardCollection.items[0].type, prize.GetRewardResult().type);
    // The drawn prize varies, and the token balance can be checked only when the prize is fun fair
    // tokens. The reward type above is checked for every prize.
    if (prize.itemDef.IsCurrency() && prize.itemDef.currencyType == CurrencyType::FunFairTokens) {
        EXPECT_EQ(ServerTokens(), ffBefore + prize.winAmount);
    }
}

TEST_F(BalloonCannonControllerTest, ATableWithNoWheelWeightsMakesAPrizeBalloonAnEmptyOne) {
    LootBoxTypeDef* table = Cannon()->rewardLootBox.Get();
    ASSERT_NE(table, nullptr);
    // The table is changed in place, so its contents are kept here and put back at the end for
    // whatever uses it next.
    const LootBoxTypeDefInner kept = table->inner;
    // Zeroed before the play is paid for, so no draw can use the old weights. With no weight left
    // nothing can be drawn, and the hit ends like one on an empty balloon.
    for (auto& item : table->inner.items) item.spinnerPercentChance = 0;
    StillCloud(1);
    Put(Balloons()[0], Muzzle() + eng::Vector3{0, 0.2f, 0}, true);
    ASSERT_TRUE(Press("Fire"));
    RunFrames(2);
    EXPECT_TRUE(Cannon()->winDefs.empty());
    EXPECT_EQ(Cannon()->state, 3);
    EXPECT_EQ(eng::FindObjectOfType<ConsumableAwardCard>(), nullptr);
    table->inner = kept;
}
