/*
 * Draws the running game onto a text grid and checks that a player would see it: card numbers, the
 * called ball and the daub. The fixture installs a projection from world units to a 1080 by 1920
 * screen, which has to be in place before the grid is drawn. Checks on text read the grid, while
 * checks on single tiles read the card's layers directly.
 */
#include <gtest/gtest.h>

#include "platform/frontend/ScreenGrid.h"
#include "tests/bingo/BingoTestWorld.h"

namespace {

// The game's world seen by the terminal: 100 pixels a unit around the screen's centre.
class BingoFrontEndTest : public BingoTestWorld {
protected:
    void SetUp() override {
        BingoTestWorld::SetUp();
        eng::Application::screenWidth = 1080;
        eng::Application::screenHeight = 1920;
        eng::frontend::SetProjection([](eng::Vector3 w) -> std::optional<eng::Vector2> {
            return eng::Vector2{540 + 100 * w.x, 960 + 100 * w.y};
        });
    }
    void TearDown() override {
        // The projection is set outside the fixture object, so it is cleared here to keep it from
        // reaching later tests.
        eng::frontend::SetProjection({});
        BingoTestWorld::TearDown();
    }
};

}  // namespace

TEST_F(BingoFrontEndTest, TheCardShowsItsNumbersAndDaubsAndTheRackItsBalls) {
    controller->fastMode = true;
    StartGame(GameplayMode::IslandQuest, 0);
    BingoCard& card = Card(0);
    RunFrames(2, kStep);
    eng::frontend::ScreenGrid grid(108, 96);
    grid.Draw();
    for (int i : {0, 12, 24}) EXPECT_TRUE(grid.ShowsText(std::to_string(card.GetInfoTile(i).numberIndex + 1))) << i;

    const int n = rack->calledBalls.at(0);
    // Numbers are zero-based with fifteen to a letter: n = 31 gives 31 / 15 = 2, so the ball reads
    // N32.
    EXPECT_TRUE(grid.ShowsText(std::string(1, "BINGO"[n / 15]) + std::to_string(n + 1)));

    const BingoCardTileInfo& centre = card.GetInfoTile(2, 2);
    MarkCalled(centre.numberIndex);
    card.CardClicked(2, 2, false);
    grid.Draw();
    EXPECT_TRUE(grid.ShowsText("X"));
    // The number is covered: its numbers tile no longer shows (the board still lists it).
    for (const auto& q : card.Getlayer(BingoCard::CardLayer::Numbers).Quads())
        EXPECT_NE(q.label, std::to_string(centre.numberIndex + 1));
    const auto daubs = card.Getlayer(BingoCard::CardLayer::Daubs).Quads();
    ASSERT_EQ(daubs.size(), 1u);
    EXPECT_NEAR(daubs[0].worldCentre.x, card.GetTileWorldCentre(2, 2).x, 1e-4f);
}
