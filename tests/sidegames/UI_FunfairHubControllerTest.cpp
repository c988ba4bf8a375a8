/*
 * Opens the funfair hub in a full test world and drives it as a player would: reads the price
 * lines, presses a game's button, closes the story popup and follows the screen change. Tuning has
 * to be set before the hub opens, because the hub reads it while it is built. The story test also
 * reads the save file back, to tell what was stored from what is only in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "progression/UI_StorylinePopup.h"
#include "sidegames/UI_FunfairHubController.h"
#include "tests/sidegames/FunfairTestWorld.h"

namespace {

class UI_FunfairHubControllerTest : public FunfairTestWorld {
protected:
    static UI_FunfairHubController* Hub() { return eng::FindObjectOfType<UI_FunfairHubController>(); }
    // Waits for the story popup, gives it 1.5 seconds, clicks OK and answers true only if the
    // popup is gone a second later. It is looked up afresh after each wait, since a pointer kept
    // over those frames could be to a destroyed popup.
    bool CloseStory() {
        if (!RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 180)) return false;
        RunSeconds(1.5f);
        auto* popup = eng::FindObjectOfType<UI_StorylinePopup>();
        if (!popup || !popup->buttonOK) return false;
        eng::ui::Click(popup->buttonOK->gameObject());
        RunSeconds(1);
        return eng::FindObjectOfType<UI_StorylinePopup>() == nullptr;
    }
};

}  // namespace

TEST_F(UI_FunfairHubControllerTest, PriceLinesShowTheCostsWhenTheHubWasBuilt) {
    PublishedTuning().costs_balloon_cannon = 3;
    PublishedTuning().costs_megaroller = 0;
    PublishedTuning().costs_superdrop = 12;
    Open(SystemConsts::scene_funfair_hub);
    ASSERT_NE(Hub(), nullptr);
    EXPECT_EQ(Hub()->textBalloonCannon->text, "3 Per Game");
    EXPECT_EQ(Hub()->textCoinRoller->text, "0 Per Game");
    EXPECT_EQ(Hub()->textSuperDrop->text, "12 Per Game");
    PublishedTuning().costs_balloon_cannon = 7;
    RunSeconds(1);
    EXPECT_EQ(Hub()->textBalloonCannon->text, "3 Per Game") << "shown as built, until the hub is built again";
}

TEST_F(UI_FunfairHubControllerTest, AFirstVisitTellsItsStoryThenOpensTheGameAndTheNextPressOpensItAtOnce) {
    Open(SystemConsts::scene_funfair_hub);
    const std::string id = Hub()->storyline_BalloonCannon_FirstTime.Get()->uniqueID;
    ASSERT_FALSE(GameVars::HasStorylineBeenShown(id));
    ASSERT_TRUE(Press("BalloonCannon"));
    RunFrames(2);
    EXPECT_EQ(GlobalUIController::screenName, SystemConsts::scene_funfair_hub) << "the story comes first";
    ASSERT_TRUE(CloseStory());
    EXPECT_TRUE(GameVars::HasStorylineBeenShown(id));
    // A fresh object filled from the file, so the id found in it can't come from the running
    // game's own state.
    SaveState_GameVars saved;
    ASSERT_TRUE(SaveData::ReadSaveFileOver(saved));
    const auto& shown = saved.storylineNodesShown.list;
    EXPECT_NE(std::find(shown.begin(), shown.end(), id), shown.end()) << "saved locally as the story closed";
    RunUntil([] { return GlobalUIController::screenName == SystemConsts::scene_minigame_balloon_cannon; }, 120);
    EXPECT_EQ(GlobalUIController::screenName, SystemConsts::scene_minigame_balloon_cannon);
    EXPECT_EQ(GlobalUIController::screenStack.back(), SystemConsts::scene_funfair_hub) << "Back returns to the hub";

    GlobalUIController::PopScreen();
    // The hub is built again after going back, and presses have to be allowed again before the
    // second one is tried.
    RunUntil([] { return Hub() != nullptr && GlobalUIController::canPressButton; }, 120);
    RunSeconds(1);
    ASSERT_TRUE(Press("BalloonCannon"));
    RunFrames(1);
    EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);
    RunUntil([] { return GlobalUIController::screenName == SystemConsts::scene_minigame_balloon_cannon; }, 120);
    EXPECT_EQ(GlobalUIController::screenName, SystemConsts::scene_minigame_balloon_cannon);
}

TEST_F(UI_FunfairHubControllerTest, TheButtonAnimationsOutliveNoHub) {
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_funfair_hub));
    RunFrames(3);
    ASSERT_NE(Hub(), nullptr);
    // Leave while the buttons are still appearing: the routine on the process-wide host stops.
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_minigame_balloon_cannon));
    // Long enough for a routine that had not stopped to run on against the departed hub.
    RunSeconds(2);
    EXPECT_EQ(Hub(), nullptr);
}
