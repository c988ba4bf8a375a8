/*
 * Plays whole bingo games without a player and checks where power-ups fire, what gets scored and
 * that a seed repeats its results. PlayAutoGame runs simulated games that leave the card meshes
 * and the rack's ball objects uncreated, while the last test steps a normal game frame by frame to
 * its end. The tests read their results from the rack's bag index and from the static tally.
 * Tuning values have to be set before a game starts, because the bag is built from them.
 */
#include <gtest/gtest.h>

#include "economy/BoostersSys.h"
#include "foundation/state/SaveState_GameVars.h"
#include "tests/bingo/BingoTestWorld.h"

namespace {

// Fixes the ball count at 30 and the extra balls at 3, so the bag sizes expected below can be
// worked out by hand.
class AutoPlayTest : public BingoTestWorld {
protected:
    void SetUp() override {
        BingoTestWorld::SetUp();
        Tuning().gp_numballs_islandQuest = 30;
        Tuning().pw_numExtraBalls = 3;
    }
};

}  // namespace

TEST_F(AutoPlayTest, APowerupFiresWhileTheFifthItemAfterItIsDrawn) {
    Tuning().powerupSpacing_Standard = {5, 10, 15};
    PlayAutoGame(GameplayMode::IslandQuest, 0, {PowerupType::ExtraBalls});
    // The bag holds 30 balls and one power-up, 31 items. Firing adds three balls, so drawing ends
    // at 34; with one power-up only the first spacing entry matters.
    EXPECT_EQ(rack->currentBagIndex, 31 + 3);
    // Last but three: it would fire on the fifth item after it, which is never drawn.
    Tuning().powerupSpacing_Standard = {27};
    PlayAutoGame(GameplayMode::IslandQuest, 0, {PowerupType::ExtraBalls});
    EXPECT_EQ(rack->currentBagIndex, 31);
    // From index 25 five items follow, 26 to 30. The power-up therefore fires on the last draw and
    // still lengthens the bag to 34.
    Tuning().powerupSpacing_Standard = {25};
    PlayAutoGame(GameplayMode::IslandQuest, 0, {PowerupType::ExtraBalls});
    EXPECT_EQ(rack->currentBagIndex, 34);
}

TEST_F(AutoPlayTest, SimulatedGamesScoreOnTheCardsWithoutTouchingAnyVisual) {
    PlayAutoGame(GameplayMode::IslandQuest, 7);
    ASSERT_EQ(controller->activeCards.size(), 25u);
    // Exactly the numbers drawn are daubed, on every card.
    std::vector<bool> drawn(75, false);
    // The bag index counts the items taken so far, so the entries below it are the drawn ones.
    // Ball indices start at zero and fit the 75 flags.
    for (int i = 0; i < rack->currentBagIndex; ++i)
        drawn[static_cast<size_t>(rack->ballBag[static_cast<size_t>(i)].index)] = true;
    for (auto& card : controller->activeCards) {
        for (auto& t : card->cardInfoTiles) EXPECT_EQ(t.isDaubed, drawn[static_cast<size_t>(t.numberIndex)]);
        for (auto& layer : card->cardLayers) EXPECT_EQ(layer.newMesh, nullptr);
    }
    EXPECT_GT(BingoGameResultTally::numBingos, 0);
    EXPECT_TRUE(rack->balls.empty());
    EXPECT_TRUE(rack->calledBalls.empty());
    // The next game reuses the same cards.
    const BingoCard* first = controller->activeCards[0].Get();
    PlayAutoGame(GameplayMode::IslandQuest, 7);
    // Comparing addresses shows that the card object survived. The object count after it shows
    // that no second set of 25 was created beside the first.
    EXPECT_EQ(controller->activeCards[0].Get(), first);
    EXPECT_EQ(eng::FindObjectsOfType<BingoCard>().size(), 25u);
}

TEST_F(AutoPlayTest, TheSameSeedPlaysTheSameGameTwice) {
    auto play = [&] {
        // The rebuild comes before the seeding, so random draws made while rebuilding cannot shift
        // the sequence the games use.
        RebuildGame();
        eng::Random::InitState(777);
        std::vector<std::vector<int>> tallies;
        for (int game = 0; game < 20; ++game) {
            // The last argument runs through 0 to 9 twice in the 20 games.
            PlayAutoGame(GameplayMode::IngotQuest, 7,
                         {PowerupType::DoubleDaub, PowerupType::DoubleInstantBingo, PowerupType::ExtraBalls},
                         game % 10);
            tallies.push_back(TallyCounts());
        }
        return tallies;
    };
    const auto a = play();
    const auto b = play();
    EXPECT_EQ(a, b);
    // Guards the comparison above: two runs would also match if each game gave the same tally
    // whatever the random state.
    EXPECT_NE(a[0], a[1]);
}

TEST_F(AutoPlayTest, FullHousesCountOnceEvenWhenTheWinTestsRunAgain) {
    Tuning().gp_numballs_hrFullHouseBingo = 75;
    // Spacing 0 puts the power-up at the front of the bag, so it fires early and the win tests
    // keep running while the remaining numbers are drawn.
    Tuning().powerupSpacing_Standard = {0};
    PlayAutoGame(GameplayMode::HighRoller_FullHouse, 2, {PowerupType::DoubleDaub});
    // With every number called each card is a full house, scored once.
    EXPECT_EQ(BingoGameResultTally::numfullHouses, 4);
    EXPECT_EQ(BingoGameResultTally::numBingos, 0);
}

TEST_F(AutoPlayTest, AHeadlessGamePlaysToItsEndTheSameWayTwice) {
    auto play = [&] {
        RebuildGame();
        eng::Random::InitState(4242);
        GameVars::saveState.settings.autoDaub = true;
        GameVars::saveState.settings.callSpeedLevel = 1;
        StartGame(GameplayMode::IslandQuest, 2,
                  {PowerupType::SingleDaub, PowerupType::ExtraBalls, PowerupType::ExtraTokens});
        // The frame limit keeps a game that never ends from hanging the test; the state check
        // after the loop then reports it.
        for (int i = 0; i < 20000 && countdown->state != BingoCountdownController::State::DoneQuit; ++i)
            RunFrames(1, kStep);
        EXPECT_EQ(countdown->state, BingoCountdownController::State::DoneQuit);
        auto counts = TallyCounts();
        // TallyCounts gives nine values, so the two added here land at index 9 and 10, where the
        // checks below read them.
        counts.push_back(BingoGameResultTally::numNumbersMissed);
        counts.push_back(rack->currentBagIndex);
        return counts;
    };
    const auto a = play();
    const auto b = play();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a[9], 0);            // auto-daub misses nothing
    EXPECT_EQ(a[10], 30 + 3 + 3);  // three power-ups counted (the third lies past the draw) and three extra balls
}
