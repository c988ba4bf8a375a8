/*
 * Drives the first-time hub scene through its buttons and checks what a new player's first steps
 * leave in the save state, the tally and the backend's balance. The fixture registers the scene
 * and records the login step; a test then opens the scene, lets pending work settle and presses a
 * button or adds one. Results are read back from shared static state, such as GameVars::saveState
 * and BingoGameplaySettings::mode, which the pressed button writes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/ItemCollator.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_StandardButton.h"
#include "foundation/ui/UI_StandardButtonInfoOverlay.h"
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
    // Searches again on each call, so no pointer is kept from a scene that has since been
    // replaced.
    UI_MainHubControllerFirstTime* Hub() { return eng::FindObjectOfType<UI_MainHubControllerFirstTime>(); }
};

TEST_F(FirstTimeHubTest, ThePlayButtonStartsAFreeOneCardIslandGame) {
    // Starting values chosen to differ from what the button writes: layout 2, tab 2 and
    // ForestQuest must turn into 0, 0 and IslandQuest, while the balance of 100 and bet level
    // index 1 must come through unchanged.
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
    // Settling first lets a pending charge reach the backend, where it would show as less than
    // 100.
    EXPECT_EQ(ServerBalance("BT"), 100) << "the first game is free";
    EXPECT_EQ(BingoGameResultTally::amt_spent_bingotokens, 0);
}

TEST_F(FirstTimeHubTest, AFreshPlayersOffersButtonShowsTheFirstTimeOffer) {
    // The backend's clock agrees with the device's, as on a phone: the player started just now.
    backend->SetNow(svc::backend::UtcTime{1780315200000});  // kClockStart
    Open(SystemConsts::scene_mainhub_first_time);
    ASSERT_NE(Hub(), nullptr);
    Settle();
    // An Offers button on the hub's screen, set up and given its badge as a bar does it.
    eng::GameObject* button = eng::Instantiate(eng::PrefabRegistry::Get("standardButton_Offers"), Hub()->transform());
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetComponent<UI_StandardButton>(), nullptr);
    button->GetComponent<UI_StandardButton>()->InitFromController(eng::FindObjectOfType<UI_GenericSetup>(),
                                                                  StandardButtonType::Offers);
    RunFrames(3);
    // The argument true asks for inactive children as well, so a hidden badge is still found.
    auto* badge = button->GetComponentInChildren<UI_StandardButtonInfoOverlay>(true);
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->innerGO);
    EXPECT_TRUE(badge->innerGO->activeSelf());
    EXPECT_EQ(badge->infoText->text, "1");
    EXPECT_EQ(ItemCollator::Test(StandardButtonType::Offers), 1);

    // Past the first-time window (and outside the special offer's hours) the badge goes.
    Tuning().firsttimeoffer_hours = 0;
    Tuning().specialoffer_hours = 0;
    // Nothing tells the badge about the new tuning; it has to notice by itself within these
    // frames.
    RunFrames(2);
    EXPECT_FALSE(badge->innerGO->activeSelf());
}

TEST_F(FirstTimeHubTest, TwoPressesLogTheFirstGameOnce) {
    Open(SystemConsts::scene_mainhub_first_time);
    // No frame runs between the two presses, so the second arrives while the hub is still open.
    Hub()->IslandQuestPressed();
    Hub()->IslandQuestPressed();
    EXPECT_EQ(eng::Log::Count("FTUE recording step 5"), 1);
}

}  // namespace
