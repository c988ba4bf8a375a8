/*
 * Checks the bookkeeping of an auto-play series by filling one result with known numbers and
 * comparing what it derives from them. A result is first given its opening balances, then its
 * counters, and CalculateAfterSession then turns these into the derived figures in totals and
 * challengeStats, so the order matters. Further tests push zero divisors through the calculation
 * and the JSON save, and compare a result with a copy of itself.
 */
#include "bingo/TotalAutoPlayResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/core/KXUtils.h"
#include "tests/support/TestWorld.h"

namespace {

class TotalAutoPlayResultTest : public TestWorld {
protected:
    // Ten games on twenty cards with a little of everything.
    static TotalAutoPlayResult ASeries() {
        TotalAutoPlayResult r;
        // Comes before the other assignments because it resets running totals: a later call would
        // put hrTokens.total back to 0.
        r.InitForGameSet(1000, 500, 7, 3);
        r.totals.numGamesPlayed = 10;
        r.totals.numCardsPlayed = 20;
        r.coins.total = 1500;
        r.coins.bought = 200;
        r.coins.spent = 400;
        r.coins.won = 700;
        r.bingoTokens.total = 600;
        r.bingoTokens.spent = 200;
        r.bingoTokens.won = 300;
        // Below the initial 3, so the high-roller result is a loss: -2 - 3 = -5, which against 5
        // spent is -100 percent.
        r.hrTokens.total = -2;
        r.hrTokens.spent = 5;
        r.totalBingos = 30;
        r.numTicketsWon = 40;
        r.numQuestTokens = 50;
        r.numChestsAwarded = 2;
        r.totals.chestWins.bingoTokens = 100;
        r.totals.chestWins.coins = 60;
        r.challengeStats.numBingos = 30;
        return r;
    }
};

TEST_F(TotalAutoPlayResultTest, ASeriesStartsFromItsInitialBalancesWithThePowerupTokensInitialLeftAtZero) {
    TotalAutoPlayResult r = ASeries();
    EXPECT_EQ(r.coins.initial, 1000);
    EXPECT_EQ(r.bingoTokens.initial, 500);
    EXPECT_EQ(r.hrTokens.initial, 3);
    EXPECT_EQ(r.hrTokens.total, -2) << "the test's own value after the start";
    // The second start shows the asymmetry: the third argument lands in powerupTokens.total and
    // not in its initial, and hrTokens.total goes from -2 to 0, not to the 4 passed in.
    r.InitForGameSet(1, 2, 3, 4);
    EXPECT_EQ(r.powerupTokens.total, 3);
    EXPECT_EQ(r.powerupTokens.initial, 0);
    EXPECT_EQ(r.hrTokens.total, 0);
}

TEST_F(TotalAutoPlayResultTest, TheTotalsFollowTheirFormulas) {
    TotalAutoPlayResult r = ASeries();
    // The 90 is seconds per game: ten games make the 900 seconds behind playTime.
    r.CalculateAfterSession(0, 90);
    const TotalAutoPlayResultTotals& t = r.totals;
    EXPECT_FLOAT_EQ(t.coinsProfit, 1500 - 200 - 1000);
    EXPECT_FLOAT_EQ(t.coinsProfitPerGame, 30);
    // Profit is measured against the coins spent, not against the initial balance: 300 / 400 is 75
    // percent.
    EXPECT_FLOAT_EQ(t.coinsProfitPercent, 100.0f / 400 * 300);
    EXPECT_FLOAT_EQ(t.bingoTokensProfit, 100);
    EXPECT_FLOAT_EQ(t.bingoTokensProfitPerCard, 5);
    EXPECT_FLOAT_EQ(t.bingoTokensPercentPayout, 150);
    EXPECT_FLOAT_EQ(t.bingoTokensPercentPayoutIncludingBonuses, 200);
    EXPECT_FLOAT_EQ(t.hrTokensProfit, -5);
    EXPECT_FLOAT_EQ(t.hrTokensProfitPercent, -100);
    EXPECT_FLOAT_EQ(t.chestsWonPerHighRollerTokenSpend, 0.4f);
    EXPECT_FLOAT_EQ(t.coinsWonPerHighRollerTokenSpend, 140);
    EXPECT_FLOAT_EQ(t.bingosPerCardAverage, 1.5f);
    EXPECT_FLOAT_EQ(t.bingosPerGameAverage, 3);
    EXPECT_FLOAT_EQ(t.ticketsWonPerCard, 2);
    EXPECT_FLOAT_EQ(t.questTokensPerCard, 2.5f);
    EXPECT_FLOAT_EQ(t.gamesPerChest, 5);
    EXPECT_EQ(t.playTime, KXUtils::Seconds_ToString_DHMS(900));
    EXPECT_FLOAT_EQ(t.chestWins.bingoTokensPerGame, 10);
    EXPECT_FLOAT_EQ(t.chestWins.coinsPerCard, 3);
    EXPECT_FLOAT_EQ(r.challengeStats.numBingosPerMinute, 2) << "30 bingos in 15 minutes";
}

TEST_F(TotalAutoPlayResultTest, ZeroDivisorsGiveInfinitiesOrNaNThatSurviveTheResultFile) {
    TotalAutoPlayResult r;
    r.InitForGameSet(100, 0, 0, 0);
    r.coins.total = 150;  // won with nothing played, spent or carded
    r.CalculateAfterSession(0, 90);
    // Profit is 150 - 0 - 100 = 50, and 50 / 0 in floating point is infinity.
    EXPECT_TRUE(std::isinf(r.totals.coinsProfitPerGame));
    EXPECT_TRUE(std::isnan(r.totals.bingoTokensProfitPerGame)) << "0 / 0";
    EXPECT_EQ(r.totals.chestsWonPerHighRollerTokenSpend, 0) << "the one guarded divisor";

    AutoPlayResultSave save;
    save.totalResultsList = {r};
    AutoPlayResultSave read;
    ASSERT_TRUE(eng::json::FromJson(read, eng::json::ToJson(save)));
    ASSERT_EQ(read.totalResultsList.size(), 1u);
    EXPECT_EQ(read.totalResultsList[0].totals.coinsProfitPerGame, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(read.totalResultsList[0].totals.bingoTokensProfitPerGame));
    // NaN never equals itself, so the whole round trip is compared as JSON text and not field by
    // field.
    EXPECT_EQ(eng::json::ToJson(read), eng::json::ToJson(save));
}

TEST_F(TotalAutoPlayResultTest, IdenticalResultsDifferByZeroInTheComparedFieldsAndKeepTheRest) {
    TotalAutoPlayResult a = ASeries();
    a.playType = "Island 1 card";
    a.gamesPerSecond = 1234;
    a.CalculateAfterSession(0, 90);
    // Diff changes the object it is called on, so it works on a clone and leaves a intact for the
    // comparison below.
    TotalAutoPlayResult diff = a.Clone();
    diff.Diff(a);
    EXPECT_EQ(diff.totalBingos, 0);
    EXPECT_EQ(diff.coins.total, 0);
    EXPECT_EQ(diff.bingoTokens.initial, 0) << "all six fields of the bingo tokens";
    EXPECT_EQ(diff.totals.bingoTokensPercentPayout, 0);
    EXPECT_EQ(diff.totals.coinsWonPerCard, 0);
    // Not compared: B's values stand.
    EXPECT_EQ(diff.playType, "Island 1 card");
    EXPECT_EQ(diff.gamesPerSecond, 1234);
    EXPECT_EQ(diff.coins.initial, 1000);
    EXPECT_EQ(diff.coins.bought, 200);
    EXPECT_EQ(diff.totals.coinsProfit, a.totals.coinsProfit);
    EXPECT_EQ(diff.totals.numGamesPlayed, 10);
}

}  // namespace
