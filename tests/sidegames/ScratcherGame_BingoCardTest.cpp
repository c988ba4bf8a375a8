/*
 * Checks how a bingo scratch card lays out its numbers and prizes. The fixture builds a card with
 * a chosen number of cells, and a test then deals a prize table through InitFromController and
 * reads back the cells and GetWinDefs. One test asks Problem about wrongly sized cards without
 * dealing at all.
 */
#include "sidegames/ScratcherGame_BingoCard.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/sidegames/ScratcherTestCards.h"
#include "tests/support/TestWorld.h"

using namespace ScratcherTestCards;

namespace {

class ScratcherGame_BingoCardTest : public TestWorld {
protected:
    ScratcherGame_BingoCard* Bingo(int cells = 25) {
        auto* game = Card<ScratcherGame_BingoCard>();
        for (int i = 0; i < cells; ++i) {
            // Five cells go in a row, so cell 7 sits in column 2 of row 1, at x = 200 - 200 = 0
            // and y = 60.
            auto* cellGO = Child("Number", game->transform(),
                                 {static_cast<float>(i % 5 * 100 - 200), static_cast<float>(i / 5 * 60), 0});
            auto* cell = cellGO->AddComponent<ScratcherGame_BingoCardNumber>();
            cell->numberText = AddGraphic<eng::Text>("NumberText", cellGO->transform());
            cell->winItemGO = Child("Prize", cellGO->transform());
            cell->winItemImage = AddGraphic<eng::Image>("Icon", cell->winItemGO->transform());
            cell->winItemText = AddGraphic<eng::Text>("Amount", cell->winItemGO->transform());
            game->numbers.emplace_back(cell);
        }
        return game;
    }
};

TEST_F(ScratcherGame_BingoCardTest, ShowsTwentyFiveDistinctNumbersFromZeroToSeventyFourWithAMarkerPerWin) {
    auto* game = Bingo();
    game->InitFromController(Letters(4), {});
    std::set<int> shown;
    int markers = 0;
    for (const auto& cell : game->numbers) {
        const int n = std::stoi(cell->numberText->text);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 74);
        shown.insert(n);
        if (cell->winItemGO->activeSelf()) ++markers;
    }
    // The set drops repeats, so a size of 25 proves that no number was dealt twice.
    EXPECT_EQ(shown.size(), 25u);
    EXPECT_EQ(markers, 4);
    EXPECT_EQ(game->GetWinDefs().size(), 4u);
}

TEST_F(ScratcherGame_BingoCardTest, WinsBeyondTheTwentyFifthStayOffTheCard) {
    auto* game = Bingo();
    game->InitFromController(Letters(26), {});
    EXPECT_EQ(game->GetWinDefs().size(), 25u);
    auto ids = Ids(game->GetWinDefs());
    // 'a' + 25 is 'z', the id Letters gives its 26th item.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), std::string(1, 'a' + 25)), 0) << "the 26th win is dropped";
}

TEST_F(ScratcherGame_BingoCardTest, OnlyACardOfExactlyTwentyFiveCellsIsSound) {
    // Problem converts to true when the card is refused, so a false result means it is sound.
    EXPECT_FALSE(Bingo(25)->Problem());
    EXPECT_TRUE(Bingo(24)->Problem());
    EXPECT_TRUE(Bingo(26)->Problem());
}

}  // namespace
