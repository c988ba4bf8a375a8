/*
 * Fills a leaderboard on the backend, opens the VIP board over the social hub and checks the rows
 * it builds. Statistics and faults are set before the board opens, since opening is what starts
 * the download. The spinner has to go away after a failed download as well as after a good one.
 */
#include "menus/UI_VIPBoardController.h"

#include <gtest/gtest.h>

#include "menus/scenes/VIPBoardContent.h"
#include "tests/menus/MenusTestWorld.h"

namespace {

class VIPBoardTest : public MenusTestWorld {
protected:
    UI_VIPBoardController* Board() { return eng::FindObjectOfType<UI_VIPBoardController>(); }
    void OpenBoard() {
        Open(SystemConsts::scene_social_hub);
        eng::FindObjectOfType<UI_Screen_Base>()->StartOverlay(SystemConsts::scene_vip_board);
        // The overlay loads over several frames, and Board gives null until then. Rows uses Board
        // without a check, so it may be called only after this wait.
        ASSERT_TRUE(RunUntil([&] { return Board() != nullptr; }));
        Settle();
        RunFrames(2);
    }
    std::vector<UI_VIPBoardItem*> Rows() {
        std::vector<UI_VIPBoardItem*> rows;
        for (eng::Transform* child : Board()->itemsParentTransform->children())
            if (auto* item = child->gameObject()->GetComponent<UI_VIPBoardItem>()) rows.push_back(item);
        return rows;
    }
};

TEST_F(VIPBoardTest, OnlyPlayersWithAValueGetARowInAlternatingColours) {
    const char* stat = VIPBoardContent::kLeaderboardStatistic;
    for (int i = 0; i < 49; ++i) {
        const std::string other = LogIn("vip-player-" + std::to_string(i));
        ASSERT_FALSE(other.empty());
        // The first 39 players get 1000 down to 962 and the other ten get 0. With the test's own
        // player that makes 40 rows, and those with 0 are left out.
        backend->SetStatistic(other, stat, i < 39 ? 1000 - i : 0);
    }
    // Each login above changed the current account. The board must be opened as the test's player,
    // or no row would count as the player's own.
    ASSERT_EQ(LogIn("menus-player", false), player);
    backend->SetStatistic(player, stat, 2000);  // the top of the board
    OpenBoard();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[0]->textPosition->text, "1");
    EXPECT_EQ(rows[0]->playFabID, player);
    EXPECT_EQ(rows[0]->backgroundImage->color, rows[0]->isPlayerColor) << "the player's own row";
    EXPECT_EQ(rows[1]->textPosition->text, "2");
    // The own row takes its colour before the alternation applies. The following rows then switch
    // between A and B by position.
    EXPECT_EQ(rows[1]->backgroundImage->color, rows[1]->alternateColorA);
    EXPECT_EQ(rows[2]->backgroundImage->color, rows[2]->alternateColorB);
    EXPECT_FALSE(Board()->spinnerGO->activeSelf());

    // Another tab lists the same board again, fresh.
    Board()->ShowTab(1);
    Settle();
    RunFrames(2);
    // Still 40 and not 80: the rows of the first listing have to be removed before the new ones
    // are added.
    EXPECT_EQ(Rows().size(), 40u);
    EXPECT_EQ(Board()->leaderboardName, stat);
}

TEST_F(VIPBoardTest, AFailedDownloadShowsNoRowsAndHidesTheSpinner) {
    backend->InjectFault("GetLeaderboard", svc::backend::Fault::Http(500));
    OpenBoard();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Board()->spinnerGO->activeSelf());
}

}  // namespace
