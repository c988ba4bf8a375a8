/*
 * Checks that the number of sevens on the card tells how many prizes it holds. Each cell has a
 * blank and a seven, of which one must be showing. The main test deals zero to three sure wins on
 * six cells and counts the sevens.
 */
#include "sidegames/ScratcherGame_LuckySevens.h"

#include <gtest/gtest.h>

#include "tests/sidegames/ScratcherTestCards.h"
#include "tests/support/TestWorld.h"

using namespace ScratcherTestCards;

namespace {

class ScratcherGame_LuckySevensTest : public TestWorld {
protected:
    ScratcherGame_LuckySevens* Sevens(int cells) {
        auto* game = Card<ScratcherGame_LuckySevens>();
        for (int i = 0; i < cells; ++i) {
            auto* cellGO = Child("Cell", game->transform());
            auto* cell = cellGO->AddComponent<ScratcherGame_LuckySevens_Item>();
            cell->nothingGO = Child("Blank", cellGO->transform());
            cell->sevenGO = Child("Seven", cellGO->transform());
            game->sevens.emplace_back(cell);
        }
        for (int i = 0; i < 3; ++i) {
            auto* slotGO = Child("Slot", game->transform());
            auto* slot = slotGO->AddComponent<ScratcherGame_LuckySevens_Prize>();
            slot->prizeImage = AddGraphic<eng::Image>("Prize", slotGO->transform());
            slot->amountText = AddGraphic<eng::Text>("Amount", slotGO->transform());
            game->prizes.emplace_back(slot);
        }
        return game;
    }
};

TEST_F(ScratcherGame_LuckySevensTest, TwoSevensAndOneMorePerPrize) {
    for (int k = 0; k <= 3; ++k) {
        auto* game = Sevens(6);
        game->InitFromController(Letters(k), {});
        int sevens = 0;
        for (const auto& cell : game->sevens) {
            // Exactly one of the two objects may be active; both on or both off fails.
            EXPECT_NE(cell->sevenGO->activeSelf(), cell->nothingGO->activeSelf());
            sevens += cell->sevenGO->activeSelf() ? 1 : 0;
        }
        // A card without a win still shows two sevens, and three wins show five, which leaves one
        // blank among the six cells.
        EXPECT_EQ(sevens, 2 + k);
    }
}

TEST_F(ScratcherGame_LuckySevensTest, FewerThanFiveCellsAreRefused) {
    // Five cells are the minimum because three prizes need 2 + 3 sevens.
    EXPECT_FALSE(Sevens(5)->Problem());
    EXPECT_TRUE(Sevens(4)->Problem());
}

}  // namespace
