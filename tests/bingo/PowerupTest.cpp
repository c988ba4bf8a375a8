/*
 * Checks what power-ups do to the cards and the ball rack in a running game. UsePowerup plays an
 * effect over time and pauses the rack meanwhile, whereas UsePowerupDirectly applies the result
 * within the call. The timed tests step the engine by kStep and note when a count changes, so
 * their tolerances are given in steps. Expected totals follow from the four cards of the fixture,
 * such as 2 daubs x 4 cards = 8.
 */
#include <gtest/gtest.h>

#include <set>

#include "bingo/PowerupEffectMover.h"
#include "tests/bingo/BingoTestWorld.h"

namespace {

class PowerupTest : public BingoTestWorld {
protected:
    // Four cards, nothing called yet.
    void SetUp() override {
        BingoTestWorld::SetUp();
        StartGame(GameplayMode::IslandQuest, 2, {}, -1, false);
    }
    int Daubed() const {
        int n = 0;
        for (auto& card : controller->activeCards)
            for (auto& t : card->cardInfoTiles) n += t.isDaubed;
        return n;
    }
    // Seconds from now at which fn's value changes, over the next `seconds`.
    std::vector<float> ChangeTimes(const std::function<int()>& fn, float seconds) {
        // Samples the value once a frame, so a time can be up to a frame late. Changes within the
        // same frame make one entry: the size of the list counts frames with a change, not the
        // amount of it.
        std::vector<float> times;
        const float start = eng::Time::time();
        int last = fn();
        while (eng::Time::time() - start < seconds) {
            RunFrames(1, kStep);
            if (fn() != last) times.push_back(eng::Time::time() - start);
            last = fn();
        }
        return times;
    }
};

}  // namespace

// Two flights for each of four cards make 8 daubs, starting after 1 second and 0.3 seconds apart.
// The last comes at 1 + 0.3 x 7 = 3.1 seconds, inside the 3.3 seconds watched.
TEST_F(PowerupTest, DoubleDaubLaunchesTwoFlightsPerCardAndPausesTheRackForItsLength) {
    controller->UsePowerup(nullptr, PowerupType::DoubleDaub);
    EXPECT_TRUE(rack->isPaused);
    const auto daubs = ChangeTimes([&] { return Daubed(); }, 3.3f);
    ASSERT_EQ(daubs.size(), 8u);
    for (size_t i = 0; i < daubs.size(); ++i) EXPECT_NEAR(daubs[i], 1.0f + 0.3f * static_cast<float>(i), 1.5f * kStep);
    EXPECT_EQ(Daubed(), 8);
    for (auto& card : controller->activeCards) {
        int mine = 0;
        for (auto& t : card->cardInfoTiles) mine += t.isDaubed;
        EXPECT_EQ(mine, 2);
    }
    // 1 + 0.3 x 8 + 0.3 seconds in all.
    const float start = eng::Time::time();
    // The limit of 200 frames makes a rack that never resumes fail the check below instead of
    // hanging the test. The 3.3 seconds already watched are added back there.
    for (int i = 0; i < 200 && rack->isPaused; ++i) RunFrames(1, kStep);
    EXPECT_NEAR(3.3f + (eng::Time::time() - start), 3.7f, 2 * kStep);
}

TEST_F(PowerupTest, ExtraBallsArriveOneByOne) {
    Tuning().pw_numExtraBalls = 3;
    const int before = rack->maxBallsToRelease;
    controller->UsePowerup(nullptr, PowerupType::ExtraBalls);
    const auto arrivals = ChangeTimes([&] { return rack->maxBallsToRelease; }, 3.0f);
    // Three separate changes show that the balls are added one at a time, 0.3 seconds apart, and
    // not as a block of 3.
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_NEAR(arrivals[0], 1.5f, 2 * kStep);
    EXPECT_NEAR(arrivals[1], 1.8f, 2 * kStep);
    EXPECT_NEAR(arrivals[2], 2.1f, 2 * kStep);
    EXPECT_EQ(rack->maxBallsToRelease, before + 3);
    // The flights are gone a second after landing.
    RunSeconds(1.5f, kStep);
    EXPECT_TRUE(eng::FindObjectsOfType<PowerupEffectMover>().empty());
}

TEST_F(PowerupTest, NoTwoEffectsTakeOneTileAndTokensAvoidDaubedOrPickupTiles) {
    Tuning().pw_numExtraTokensPerCard = 4;
    std::set<BingoCardTileInfo*> taken;
    // Reservations add up across calls. These three take 4 + 4 + 8 = 16 tiles, and a failed insert
    // into the set would reveal a tile handed out twice.
    for (PowerupType type : {PowerupType::SingleDaub, PowerupType::InstantBingo, PowerupType::DoubleDaub}) {
        for (BingoCardTileInfo* t :
             controller->GetRandomPowerupTilesAndMarkAsBeingUsed(type == PowerupType::DoubleDaub ? 2 : 1, false))
            EXPECT_TRUE(taken.insert(t).second);
    }
    // Daub some tiles and give others pick-ups: the tokens go elsewhere.
    BingoCard& card = Card(0);
    // Covers the five columns of row 0 and then column 0 of row 1.
    for (int i = 0; i < 6; ++i) card.CardClicked(i % 5, i / 5, true);
    card.AddPickupToTile(20, BingoCardPickupType::Ticket);
    // The daub effects pass false as the last argument; true adds the demand for tiles without a
    // daub or pick-up. Four tokens on each of four cards make 16.
    auto& chosen = controller->GetRandomPowerupTilesAndMarkAsBeingUsed(Tuning().pw_numExtraTokensPerCard, true);
    EXPECT_EQ(chosen.size(), 16u);
    for (BingoCardTileInfo* t : chosen) {
        EXPECT_TRUE(taken.insert(t).second);
        EXPECT_FALSE(t->isDaubed);
        EXPECT_FALSE(t->hasPickup);
        EXPECT_FALSE(t->hasBingo);
    }
}

// No frame is run between a call and its check, so each effect must be complete when the call
// returns.
TEST_F(PowerupTest, DirectFormsApplyAtOnce) {
    Tuning().pw_numExtraTicketsPerCard = 2;
    Tuning().pw_numExtraBalls = 3;
    controller->UsePowerupDirectly(PowerupType::DoubleDaub);
    EXPECT_EQ(Daubed(), 8);
    controller->UsePowerupDirectly(PowerupType::ExtraTickets);
    int tickets = 0;
    for (auto& card : controller->activeCards)
        for (auto& t : card->cardInfoTiles)
            tickets += t.hasPickup && t.pickupType == BingoCardPickupType::Ticket && !t.isDaubed;
    // Two tickets on each of four cards give 8; a lower bound is used so that tickets already
    // lying on the cards do no harm.
    EXPECT_GE(tickets, 8);
    controller->UsePowerupDirectly(PowerupType::DoubleInstantBingo);
    int instant = 0;
    for (auto& card : controller->activeCards)
        for (auto& t : card->cardInfoTiles) instant += t.hasInstantBingo;
    EXPECT_EQ(instant, 8);
    const int balls = rack->maxBallsToRelease;
    controller->UsePowerupDirectly(PowerupType::ExtraBalls);
    EXPECT_EQ(rack->maxBallsToRelease, balls + 3);
    // This type has no direct effect, so the 8 daubs from the start must still be the count.
    controller->UsePowerupDirectly(PowerupType::QuestionMark);
    EXPECT_EQ(Daubed(), 8);
}

// The pause is 1 + 0.3 x flights + 0.3 seconds. With no flights that leaves 1.3.
TEST_F(PowerupTest, ATypeWithoutEffectStillPausesForItsWaits) {
    controller->UsePowerup(nullptr, PowerupType::QuestionMark);
    const auto unpause = ChangeTimes([&] { return rack->isPaused ? 1 : 0; }, 2.0f);
    ASSERT_EQ(unpause.size(), 1u);
    EXPECT_NEAR(unpause[0], 1.3f, 2 * kStep);
    EXPECT_EQ(Daubed(), 0);
}

TEST_F(PowerupTest, FastModeKeepsTheRackCallingAndTakesNoTime) {
    controller->fastMode = true;
    controller->UsePowerup(nullptr, PowerupType::DoubleDaub);
    EXPECT_FALSE(rack->isPaused);
    // A wait of 0 still gives the frame back: one flight a frame.
    RunFrames(8, kStep);
    EXPECT_EQ(Daubed(), 8);
    EXPECT_FALSE(rack->isPaused);
}

TEST_F(PowerupTest, AnEffectStopsWhenTheControllerIsGone) {
    controller->UsePowerup(nullptr, PowerupType::DoubleDaub);
    // The first daub lands at 1.0 and the second at 1.3 seconds, so the effect is interrupted
    // midway.
    RunSeconds(1.1f, kStep);
    // The cards are copied out because Daubed() goes through the controller, which is about to be
    // destroyed.
    const std::vector<eng::Ref<BingoCard>> cards = controller->activeCards;
    auto daubedOnCards = [&] {
        int n = 0;
        for (auto& card : cards)
            for (auto& t : card->cardInfoTiles) n += t.isDaubed;
        return n;
    };
    const int daubed = daubedOnCards();
    EXPECT_GE(daubed, 1);
    eng::Destroy(controller->gameObject());
    // Long enough for the remaining flights, due by 3.1 seconds, to have landed if the effect were
    // still running.
    RunSeconds(3, kStep);
    EXPECT_EQ(daubedOnCards(), daubed);
    EXPECT_FALSE(eng::Log::Contains("threw"));
}
