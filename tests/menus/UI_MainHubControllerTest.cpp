/*
 * Drives the main hub through its buttons, the back key and closing overlays, and checks what
 * reaches the save state, the game mode and the screen stack. A story popup comes up on the first
 * visit and the hub counts as updating until it is closed, so many tests start with
 * OpenHubPastFirstStory. Others call the controller's functions without opening the scene, to
 * check a quest row's texts or the milestones by day of use. Tests that depend on progress set it
 * in the shared save state before they open the hub.
 */
#include "menus/UI_MainHubController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "bingo/BingoGameplaySettings.h"
#include "economy/CurrencySys.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericAreYouSurePopup.h"
#include "foundation/ui/UI_StandardButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"
#include "platform/ui/EventSystem.h"
#include "progression/StandardQuestDB.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/menus/MenusTestWorld.h"

namespace {

class MainHubTest : public MenusTestWorld {
protected:
    UI_MainHubController* Hub() { return eng::FindObjectOfType<UI_MainHubController>(); }
    // One active standard button anywhere is enough for true, so false means that all of them are
    // hidden.
    static bool StandardButtonsShown() {
        for (auto* b : eng::FindObjectsOfType<UI_StandardButton>())
            if (b->gameObject()->activeInHierarchy()) return true;
        return false;
    }
    // Opens the hub and gets past its first-visit story.
    void OpenHubPastFirstStory() {
        Open(SystemConsts::scene_mainhub);
        ASSERT_NE(Hub(), nullptr);
        // The popup is closed only while the save state has no record of this story, so the helper
        // also works on later visits within one test, as in the scroll position loop.
        if (!GameVars::HasStorylineBeenShown(Hub()->storylineFirstTime->uniqueID)) { ASSERT_TRUE(CloseStoryPopup()); }
        ASSERT_TRUE(RunUntil([&] { return !Hub()->IsUpdatingInfo(); }));
    }
    // Server time says days whole days after the first use.
    void SetDaysSinceFirstUse(int days) {
        // The extra hour puts the time inside the day, clear of the boundary where the whole-day
        // count changes. The flag and the app time are set with it, as if the server time had just
        // been downloaded.
        GameVars::lastDownloadedServerDateTime =
            GameVars::saveState.progress.GetFirstUseDate().AddDays(days).AddHours(1);
        GameVars::hasDownloadedServerDateTime = true;
        GameVars::appTimeWhenLastDownloaded = eng::Time::unscaledTime();
    }
    static bool Logged(FTUE_step step) { return GameVars::saveState.ftue.steps[static_cast<size_t>(step)]; }
};

TEST(MainHubDayOfUse, EachDayOfUseHasItsMilestone) {
    struct Case {
        int days;  // since the first login
        std::optional<FTUE_step> step;
    };
    // The count starts at 0 on the first day, so 1 is day 2 and 6 is day 7. After that a step
    // covers a span and is named by its last day: 7 and 13 both give day 14, and 14 already
    // belongs to day 21. A negative count, the first day and 365 give no step.
    for (const Case& c : {Case{-3, std::nullopt}, Case{0, std::nullopt}, Case{1, FTUE_step::OPENED_DAY2},
                          Case{6, FTUE_step::OPENED_DAY7}, Case{7, FTUE_step::OPENED_UPTO_DAY14},
                          Case{13, FTUE_step::OPENED_UPTO_DAY14}, Case{14, FTUE_step::OPENED_UPTO_DAY21},
                          Case{59, FTUE_step::OPENED_UPTO_DAY60}, Case{239, FTUE_step::OPENED_UPTO_DAY240},
                          Case{364, FTUE_step::OPENED_UPTO_DAY365}, Case{365, std::nullopt}})
        EXPECT_EQ(UI_MainHubController::DayOfUseStep(c.days), c.step) << c.days;
}

TEST_F(MainHubTest, DaysOfUseAreLoggedOncePerMilestone) {
    // The controller is made without a game object or a scene; the save state and the server time
    // set above are enough for TestDaysLogins.
    UI_MainHubController hubLogic;
    SetDaysSinceFirstUse(0);
    hubLogic.TestDaysLogins();
    // The walk over the milestones as integers relies on their enum values being consecutive from
    // OPENED_DAY2 to OPENED_UPTO_DAY365.
    for (int s = static_cast<int>(FTUE_step::OPENED_DAY2); s <= static_cast<int>(FTUE_step::OPENED_UPTO_DAY365); ++s)
        EXPECT_FALSE(GameVars::saveState.ftue.steps[static_cast<size_t>(s)]) << "nothing on day 1";
    SetDaysSinceFirstUse(1);
    hubLogic.TestDaysLogins();
    EXPECT_TRUE(Logged(FTUE_step::OPENED_DAY2));
    // Log lines are counted because the saved flag looks the same after one recording or two.
    // Counts 8 and 12 both lie in the span from 7 to 13, so the two calls may add one line between
    // them.
    const int before = eng::Log::Count("FTUE recording step 56");
    SetDaysSinceFirstUse(8);
    hubLogic.TestDaysLogins();
    SetDaysSinceFirstUse(12);
    hubLogic.TestDaysLogins();
    EXPECT_EQ(eng::Log::Count("FTUE recording step 56"), before + 1) << "days 9 and 13 log 56 once";
    SetDaysSinceFirstUse(365);
    // Without a number the text matches the recording of any step, so an unchanged count means
    // that nothing at all was recorded.
    const int any = eng::Log::Count("FTUE recording step");
    hubLogic.TestDaysLogins();
    EXPECT_EQ(eng::Log::Count("FTUE recording step"), any) << "nothing on day 366";
}

TEST_F(MainHubTest, AQuestAtTheStartOfItsThirdSceneShowsItsNameAndAnEmptyBar) {
    const StandardQuestDB* candy = StandardQuestDB::Candy();
    ASSERT_NE(candy, nullptr);
    ASSERT_EQ(candy->GetNumScenes(), 5);
    // Scene indexes start at 0, so index 2 is the third scene and reads "(3/5)". Holding exactly
    // its minimum means the scene has begun with nothing earned towards it, hence the empty bar.
    CurrencySys::SetCurrencyLocal(candy->currencyType, candy->GetMinCurrencyForScene(2));
    eng::GameObject* go = eng::GameObject::Create("Row");
    auto* row = go->AddComponent<UI_MainHubButton>();
    row->infoText = eng::GameObject::Create("Info", go->transform())->AddComponent<eng::Text>();
    row->fillBar = eng::GameObject::Create("Fill", go->transform())->AddComponent<eng::Image>();
    UI_MainHubController::SetStandardQuestButtonStuff(row, candy);
    EXPECT_EQ(row->infoText->text, candy->GetSceneDef(2)->displayName + " (3/5)");
    EXPECT_FLOAT_EQ(row->fillBar->fillAmount(), 0);

    // With the whole quest's total there is no current scene left to name, so the text changes to
    // "Complete" and the bar is full.
    CurrencySys::SetCurrencyLocal(candy->currencyType, candy->GetCurrencyNeededTotal());
    UI_MainHubController::SetStandardQuestButtonStuff(row, candy);
    EXPECT_EQ(row->infoText->text, "Complete");
    EXPECT_FLOAT_EQ(row->fillBar->fillAmount(), 1);
}

TEST_F(MainHubTest, TheCityButtonShowsTheCurrentAreaAndItsShare) {
    // A total of 150 lies half-way through the area called Market Square, which gives the bar its
    // 0.5.
    GameVars::saveState.cityQuest.litterTotal = 150;
    Open(SystemConsts::scene_mainhub);
    auto* hub = eng::FindObjectOfType<UI_MainHubController>();
    ASSERT_NE(hub, nullptr);
    // The first-visit story is left open here, so Refresh is called directly instead of waiting
    // for the hub to finish updating.
    hub->Refresh();
    EXPECT_EQ(hub->mainHubButtonCityQuest->infoText->text, "Market Square");
    EXPECT_FLOAT_EQ(hub->mainHubButtonCityQuest->fillBar->fillAmount(), 0.5f);
}

TEST_F(MainHubTest, FirstVisitStoryOnceWithTheBarsHiddenUntilItCloses) {
    Open(SystemConsts::scene_mainhub);
    ASSERT_NE(Hub(), nullptr);
    // This flag is set and saved as the hub opens, while the story is still up. The storyline's
    // own record is checked further down, once the popup has closed.
    EXPECT_TRUE(GameVars::saveState.progress.firstTimeHubBeenShown);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "SaveGame" / "GameVars_1.txt")) << "saved locally";
    EXPECT_TRUE(Hub()->IsUpdatingInfo());
    EXPECT_FALSE(StandardButtonsShown());
    ASSERT_TRUE(CloseStoryPopup());
    ASSERT_TRUE(RunUntil([&] { return !Hub()->IsUpdatingInfo(); }));
    EXPECT_TRUE(StandardButtonsShown());
    EXPECT_TRUE(GameVars::HasStorylineBeenShown(Hub()->storylineFirstTime->uniqueID));

    GlobalUIController::StartScreen(SystemConsts::scene_island_quest, true);
    RunUntilIdle();
    Open(SystemConsts::scene_mainhub);
    // Two seconds give a second popup time to come up, so that finding none means something.
    RunSeconds(2);
    EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr) << "shown once per save state";
    EXPECT_TRUE(StandardButtonsShown());
}

TEST_F(MainHubTest, AButtonShowsItsStoryOnceThenOpensItsScreenWithClearedParameters) {
    OpenHubPastFirstStory();
    // A leftover value is planted, so the 0 read later shows that the press cleared it.
    ScreenTransfer::SetParamInt(7);
    ASSERT_TRUE(ClickButton("IslandQuest"));
    ASSERT_TRUE(CloseStoryPopup());
    RunUntilIdle();
    EXPECT_TRUE(IsOpen(SystemConsts::scene_island_quest));
    EXPECT_EQ(ScreenTransfer::GetParamInt(), 0);
    EXPECT_EQ(GlobalUIController::screenStack.back(), SystemConsts::scene_mainhub) << "pushed";

    GlobalUIController::PopScreen();
    RunUntilIdle();
    RunSeconds(0.6f);
    ASSERT_TRUE(IsOpen(SystemConsts::scene_mainhub));
    // No popup is closed after this press; if the story came up again, it would hold back the
    // island quest and the last check would fail.
    ASSERT_TRUE(ClickButton("IslandQuest"));
    RunUntilIdle();
    EXPECT_TRUE(IsOpen(SystemConsts::scene_island_quest)) << "no story the second time";
}

TEST_F(MainHubTest, TheHighRollerButtonSetsTheStandardHighRollerMode) {
    GameVars::saveState.progress.numGamesPlayed = 1000;  // every feature open
    OpenHubPastFirstStory();
    BingoGameplaySettings::mode = GameplayMode::IslandQuest;
    // The handler is called directly, so the test does not depend on where the button lies in the
    // scroll view.
    Hub()->HighRollerBingoPressed();
    ASSERT_TRUE(CloseStoryPopup());
    RunUntilIdle();
    EXPECT_TRUE(IsOpen(SystemConsts::scene_highroller_hub));
    EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::HighRoller_Standard);
}

TEST_F(MainHubTest, ALockedFeatureIsCoveredByItsLockWhichExplainsIt) {
    // One game played and 7 more to go put the unlock of the forest quest at 8 games.
    GameVars::saveState.progress.numGamesPlayed = 1;
    OpenHubPastFirstStory();
    EXPECT_EQ(TextOf("LockText"), "Forest Quest\nPlay 7 more games to unlock");
    // Click returns false because the lock, not the button, is the object under the press. The
    // press still lands on the lock, which answers with its story.
    EXPECT_FALSE(Click("MainHub/Scroll/Content/Row0/ForestQuest/Button")) << "the lock covers it";
    RunFrames(2);
    EXPECT_NE(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr) << "the lock's story";
    ASSERT_TRUE(CloseStoryPopup());
    RunUntilIdle();
    EXPECT_TRUE(IsOpen(SystemConsts::scene_mainhub));
    EXPECT_TRUE(Click("MainHub/Scroll/Content/Row0/IslandQuest/Button")) << "the island quest is never locked";
}

TEST_F(MainHubTest, OnlyTheSettingsOverlayClosingRefreshesTheTexts) {
    OpenHubPastFirstStory();
    UI_MainHubController* hub = Hub();
    const std::string before = hub->mainHubButtonFunfair->infoText->text;
    CurrencySys::SetCurrencyLocal(CurrencyType::FunFairTokens, 4321);
    // The balance has already changed, so a text that stays as it was shows that closing this
    // overlay triggers no refresh.
    hub->OverlayPopped(SystemConsts::scene_stats);
    RunFrames(2);
    EXPECT_EQ(hub->mainHubButtonFunfair->infoText->text, before);
    hub->OverlayPopped(SystemConsts::scene_settings_overlay);
    RunFrames(2);
    EXPECT_EQ(hub->mainHubButtonFunfair->infoText->text, "4321");
}

TEST_F(MainHubTest, TheBackKeyAsksBeforeQuittingAndNoKeepsTheGame) {
    OpenHubPastFirstStory();
    eng::Input::QueueKeyPress(eng::KeyCode::Escape);
    RunFrames(2);
    auto* ask = eng::FindObjectOfType<UI_GenericAreYouSurePopup>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->textTitle->text, UI_MainHubController::kQuitTitle);
    eng::Input::QueueKeyPress(eng::KeyCode::Escape);
    RunFrames(2);
    EXPECT_EQ(eng::FindObjectsOfType<UI_GenericAreYouSurePopup>().size(), 1u) << "one question at a time";
    ask->Answer(UI_DialogResult::No);
    RunSeconds(1);
    EXPECT_FALSE(eng::Application::quitRequested());
    EXPECT_TRUE(IsOpen(SystemConsts::scene_mainhub));

    eng::Input::QueueKeyPress(eng::KeyCode::Escape);
    RunFrames(2);
    // The first question has been answered and closed, so its pointer must not be used again and
    // the new popup is looked up.
    ask = eng::FindObjectOfType<UI_GenericAreYouSurePopup>();
    ASSERT_NE(ask, nullptr);
    // The quit request is made within Answer itself; no frame runs before the check.
    ask->Answer(UI_DialogResult::Yes);
    EXPECT_TRUE(eng::Application::quitRequested());
}

TEST_F(MainHubTest, TheSavedScrollPositionIsClampedAndKeptWhenTheHubCloses) {
    // One value is too high, one too low and one is not a number. The last compares false with
    // everything, so a clamp built on plain comparisons could let it through.
    for (float saved : {5.0f, -2.0f, std::nanf("")}) {
        GameVars::saveState.menuState.scrollPos_mainHub = saved;
        OpenHubPastFirstStory();
        const float shown = Hub()->scrollRect->verticalNormalizedPosition();
        EXPECT_GE(shown, 0) << saved;
        EXPECT_LE(shown, 1) << saved;
        GlobalUIController::StartScreen(SystemConsts::scene_island_quest, true);
        RunUntilIdle();
        // Closing the hub writes its scroll position back, so the bad value planted above has to
        // be gone. Not-a-number would fail both comparisons.
        const float kept = GameVars::saveState.menuState.scrollPos_mainHub;
        EXPECT_TRUE(kept >= 0 && kept <= 1) << saved;
    }
}

}  // namespace
