/*
 * Checks the rows of a slot machine card: equal reels for a win, mixed reels for a loss, and where
 * the win effects are placed. The fixture builds rows of three reels from a given symbol list.
 * Some tests deal a whole table through InitFromController, while the losing-row test calls
 * SetWinDef on one row directly to repeat the deal many times.
 */
#include "sidegames/ScratcherGame_SlotMachine.h"

#include <gtest/gtest.h>

#include "tests/sidegames/ScratcherTestCards.h"
#include "tests/support/TestWorld.h"

using namespace ScratcherTestCards;

namespace {

class ScratcherGame_SlotMachineTest : public TestWorld {
protected:
    // The card type is a template parameter so that the same rows can be built for
    // ScratcherGame_XmasSlotMachine.
    template <class Game = ScratcherGame_SlotMachine>
    Game* Slots(int rows, std::vector<std::string> symbols) {
        auto* game = Card<Game>();
        for (int i = 0; i < rows; ++i) {
            eng::GameObject* rowGO = Child("Row", game->transform(), {0, static_cast<float>(100 - 100 * i), 0});
            auto* row = rowGO->AddComponent<ScratcherGame_SlotMachineRow>();
            row->typeSprites = symbols;
            row->loseSprite = "lose";
            for (int r = 0; r < 3; ++r)
                row->reelImages.emplace_back(AddGraphic<eng::Image>("Reel", rowGO->transform()));
            // The picture sits 200 to the right of its row, which lets the effect test tell the
            // picture's position from the row's own.
            eng::GameObject* result = Child("Result", rowGO->transform(), {200, 0, 0});
            row->resultImage = result->AddComponent<eng::Image>();
            row->winText = AddGraphic<eng::Text>("WinText", rowGO->transform());
            row->winBoxGO = Child("WinBox", rowGO->transform());
            game->rows.emplace_back(row);
        }
        return game;
    }
    static bool AllEqual(const std::vector<std::string>& reels) {
        return reels.size() == 3 && reels[0] == reels[1] && reels[1] == reels[2];
    }
};

TEST_F(ScratcherGame_SlotMachineTest, ALosingRowOfTwoOrMoreSymbolsNeverShowsThreeEqualOnes) {
    // With two symbols, two of the eight possible reel combinations are all equal, so an unguarded
    // random pick would soon fail here.
    for (const std::vector<std::string>& symbols : {std::vector<std::string>{"a", "b"}, {"a", "b", "c", "d"}}) {
        auto* row = Slots(1, symbols)->rows[0].Get();
        for (int i = 0; i < 1000; ++i) {
            // An empty win definition deals the row as a loss.
            row->SetWinDef(std::nullopt);
            ASSERT_FALSE(AllEqual(row->Reels())) << "deal " << i;
            EXPECT_EQ(row->resultImage->sprite, "lose");
        }
    }
}

TEST_F(ScratcherGame_SlotMachineTest, ARowOfOneSymbolShowsThreeEqualOnesAndStillLoses) {
    auto* game = Slots(2, {"cherry"});
    game->InitFromController(Letters(1, 0), {});
    for (const auto& row : game->rows) {
        // A single symbol leaves no mixed combination to choose, so the reels match and only the
        // hidden win box marks the loss.
        EXPECT_EQ(row->Reels(), (std::vector<std::string>{"cherry", "cherry", "cherry"}));
        EXPECT_FALSE(row->winBoxGO->activeSelf());
    }
    EXPECT_TRUE(game->GetWinDefs().empty());
}

TEST_F(ScratcherGame_SlotMachineTest, AWinningRowShowsOneSymbolOnAllReelsAndEffectsGoToTheResultPictures) {
    auto* game = Slots<ScratcherGame_XmasSlotMachine>(3, {"tree", "star", "gift"});
    EXPECT_EQ(game->GetCardTypeId(), "xmasslots");
    game->InitFromController(Letters(3), {});
    ASSERT_EQ(game->GetWinDefs().size(), 3u);
    ASSERT_EQ(game->winDefPositions.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(AllEqual(game->rows[i]->Reels()));
        // The result picture's offset of 200 joins the row's height of 100 - 100 * i, so row 2
        // expects (200, -100).
        EXPECT_EQ(game->winDefPositions[i], (eng::Vector2{200, 100 - 100.0f * static_cast<float>(i)}));
    }
}

}  // namespace
