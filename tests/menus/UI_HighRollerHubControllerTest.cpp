/*
 * Checks for two game buttons that leaving the high-roller hub sets the game mode, clears the
 * transfer parameter and pushes the hub on the screen stack, with a story popup to close on the
 * first visit but not on the second.
 */
#include "menus/UI_HighRollerHubController.h"

#include <gtest/gtest.h>

#include "bingo/BingoGameplaySettings.h"
#include "foundation/core/ScreenTransfer.h"
#include "tests/menus/MenusTestWorld.h"

namespace {

class HighRollerHubTest : public MenusTestWorld {};

TEST_F(HighRollerHubTest, EachGameSetsItsModeAndOpensTheHighRollerPreLevelAfterItsStoryOnce) {
    struct Case {
        const char* button;
        GameplayMode mode;
    };
    for (const Case& c : {Case{"NormalGame", GameplayMode::HighRoller_Standard},
                          Case{"FullHouseGame", GameplayMode::HighRoller_FullHouse}}) {
        for (int visit = 0; visit < 2; ++visit) {
            Open(SystemConsts::scene_highroller_hub);
            ASSERT_TRUE(IsOpen(SystemConsts::scene_highroller_hub)) << c.button;
            // Another mode and a non-zero parameter are planted first, so the checks below can
            // pass only if the press has changed both.
            BingoGameplaySettings::mode = GameplayMode::IslandQuest;
            ScreenTransfer::SetParamInt(3);
            ASSERT_TRUE(ClickButton(c.button)) << c.button;
            if (visit == 0) { ASSERT_TRUE(CloseStoryPopup()) << c.button; }
            RunUntilIdle();
            EXPECT_TRUE(IsOpen(SystemConsts::scene_prelevel_highrollers)) << c.button << " visit " << visit;
            EXPECT_EQ(BingoGameplaySettings::mode, c.mode) << c.button;
            EXPECT_EQ(ScreenTransfer::GetParamInt(), 0) << c.button;
            EXPECT_EQ(GlobalUIController::screenStack.back(), SystemConsts::scene_highroller_hub) << "pushed";
        }
    }
}

}  // namespace
