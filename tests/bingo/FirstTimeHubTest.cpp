#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/state/SaveData.h"
#include "menus/UI_MainHubControllerFirstTime.h"
#include "menus/scenes/FirstTimeHubContent.h"
#include "platform/ui/EventSystem.h"
#include "tests/bingo/PreLevelTestWorld.h"

namespace {

class FirstTimeHubTest : public PreLevelTestWorld {
protected:
    void SetUp() override {
        PreLevelTestWorld::SetUp();
        FirstTimeHubContent::RegisterScene();
        GameVars::LogFTUE(FTUE_step::LOGIN_FIRST_TIME);
    }
    UI_MainHubControllerFirstTime* Hub() { return eng::FindObjectOfType<UI_MainHubControllerFirstTime>(); }
};

TEST_F(FirstTimeHubTest, ThePlayButtonStartsAFreeOneCardIslandGame) {
    SetBalance(CurrencyType::BingoTokens, "BT", 100);
    GameVars::saveState.bingoSettings.numCardsIndex = 2;
    GameVars::saveState.menuState.tab_numCardsTab = 2;
    GameVars::saveState.progress.betLevelIndex = 1;
    BingoGameplaySettings::mode = GameplayMode::ForestQuest;
    ASSERT_FALSE(GameVars::hasDownloadedServerDateTime);
    Open(SystemConsts::scene_mainhub_first_time);
    ASSERT_NE(Hub(), nullptr);
    EXPECT_TRUE(GameVars::saveState.progress.firstTimeHubBeenShown);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "SaveGame" / "GameVars_1.txt")) << "saved locally";
    Settle();
    EXPECT_TRUE(GameVars::hasDownloadedServerDateTime) << "the refresh ran to its last step";

    ASSERT_TRUE(ClickButton("IslandQuest"));
    RunUntilIdle();
    ASSERT_TRUE(GameOpened());
    EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::IslandQuest);
    EXPECT_EQ(GameVars::saveState.bingoSettings.numCardsIndex, 0);
    EXPECT_EQ(GameVars::saveState.menuState.tab_numCardsTab, 0);
    EXPECT_EQ(GameVars::saveState.progress.betLevelIndex, 1) << "the bet level is left as saved";
    EXPECT_TRUE(ScreenTransfer::powerupTypesSelected.empty());
    EXPECT_TRUE(GameVars::saveState.ftue.steps[static_cast<size_t>(FTUE_step::FIRST_GAME)]);
    Settle();
    EXPECT_EQ(ServerBalance("BT"), 100) << "the first game is free";
    EXPECT_EQ(BingoGameResultTally::amt_spent_bingotokens, 0);
}

TEST_F(FirstTimeHubTest, TwoPressesLogTheFirstGameOnce) {
    Open(SystemConsts::scene_mainhub_first_time);
    Hub()->IslandQuestPressed();
    Hub()->IslandQuestPressed();
    EXPECT_EQ(eng::Log::Count("FTUE recording step 5"), 1);
}

}  // namespace
