/*
 * Checks that a dice card shows one winning face for each prize won. The fixture gives each die
 * five losing faces and one winning face, and adds three prize slots. The main test deals zero to
 * three sure wins, counts active faces die by die and compares the total with the number of wins.
 */
#include "sidegames/ScratcherGame_LuckyDice.h"

#include <gtest/gtest.h>

#include "tests/sidegames/ScratcherTestCards.h"
#include "tests/support/TestWorld.h"

using namespace ScratcherTestCards;

namespace {

class ScratcherGame_LuckyDiceTest : public TestWorld {
protected:
    ScratcherGame_LuckyDice* Dice(int dice) {
        auto* game = Card<ScratcherGame_LuckyDice>();
        for (int i = 0; i < dice; ++i) {
            auto* dieGO = Child("Die", game->transform());
            auto* die = dieGO->AddComponent<ScratcherGame_LuckyDice_Item>();
            for (int f = 0; f < 5; ++f) die->loseGOs.emplace_back(Child("Face", dieGO->transform()));
            die->winGO = Child("Six", dieGO->transform());
            game->dice.emplace_back(die);
        }
        for (int i = 0; i < 3; ++i) {
            auto* slotGO = Child("Slot", game->transform());
            auto* slot = slotGO->AddComponent<ScratcherGame_LuckyDice_Prize>();
            slot->prizeImage = AddGraphic<eng::Image>("Prize", slotGO->transform());
            slot->amountText = AddGraphic<eng::Text>("Amount", slotGO->transform());
            game->prizes.emplace_back(slot);
        }
        return game;
    }
};

TEST_F(ScratcherGame_LuckyDiceTest, ExactlyKDiceShowTheWinningFace) {
    for (int k = 0; k <= 3; ++k) {
        // Five dice leave at least two losers even with three wins, so both kinds of die are
        // checked in every pass.
        auto* game = Dice(5);
        game->InitFromController(Letters(k), {});
        int winning = 0;
        for (const auto& die : game->dice) {
            int losing = 0;
            for (const auto& f : die->loseGOs) losing += f->activeSelf() ? 1 : 0;
            // A die must show exactly one face: a winner has no losing face active, a loser just
            // one of its five.
            EXPECT_EQ(losing, die->winGO->activeSelf() ? 0 : 1);
            winning += die->winGO->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(winning, k);
    }
}

TEST_F(ScratcherGame_LuckyDiceTest, FewerThanThreeDiceAreRefused) {
    // Three dice are the fewest that pass, one for each of the three prizes a deal can show.
    EXPECT_FALSE(Dice(3)->Problem());
    EXPECT_TRUE(Dice(2)->Problem());
}

}  // namespace
