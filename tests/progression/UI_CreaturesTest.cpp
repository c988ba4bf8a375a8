/*
 * Tests the creature screen: cards that show growth, feeding with its prizes, unlocking the next
 * creature, and the way out to a game that finds food. Food is first added as an amount that
 * waits; feeding moves it into the creature's progress, and each level threshold crossed grants a
 * prize item on the backend. Tests set up creatures and food before Open, since the screen reads
 * them on entry and opens a card by itself if food is waiting. Prizes are counted in the server's
 * inventory, not on the client.
 */
#include "progression/UI_Creatures.h"

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Scene.h"
#include "platform/services/backend/Client.h"
#include "platform/services/backend/LocalServer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "progression/CreaturesSys.h"
#include "progression/UI_Creature_FoodParticle.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/scenes/CreaturesContent.h"
#include "tests/progression/ProgressionTestWorld.h"
#include "tests/support/StandInScreen.h"

namespace {

// The neutral screen that each test starts from and that one test flees to.
constexpr const char* kStart = "scene_creatures_test_start";
constexpr const char* kPrize = "chest_small";

// Levels at 0, 10, 30 and 60 food, four creatures, the shipped card and screen.
class CreaturesScreenTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        CreaturesDB db = *CreaturesDB::Get();
        db.creatureDefLevels.resize(4);
        // The amounts are running totals, not steps: going from level 1 to level 2 takes 30 - 10 =
        // 20 food.
        const int amounts[] = {0, 10, 30, 60};
        for (size_t i = 0; i < 4; ++i) {
            db.creatureDefLevels[i].levelAmount = amounts[i];
            db.creatureDefLevels[i].levelDescription = "level " + std::to_string(i);
        }
        db.creatureItems.resize(4);
        db.perLevelInventoryItem = kPrize;
        CreaturesDB::Provide(db);
        GameVars::DoReset();
        GlobalUIController::ResetState();
        tollymere::RegisterSharedTemplates();
        CreaturesContent::RegisterScene();
        RegisterStandInScreens({kStart, SystemConsts::scene_prelevel_and_powerups});
        player = LogIn("creature-player");
        ASSERT_FALSE(player.empty());
        ASSERT_TRUE(OpenScreen(kStart));
        GlobalUIController::screenName = kStart;
        Idle();
    }
    void Idle() { IdleScreens(); }
    // The screen as a player reaches it.
    void Open() {
        ScreenTransfer::hasComeFromUI = true;
        GlobalUIController::StartScreen(SystemConsts::scene_creature_quest, true);
        RunFrames(1);
        Idle();
        RunSeconds(0.6f);
    }
    UI_Creatures* Screen() { return eng::FindObjectOfType<UI_Creatures>(); }
    // Null when the screen is not there or no card is open, so tests assert on it before they use
    // it.
    UI_CreatureItem* Popup() { return Screen() ? Screen()->popupCreatureItem.Get() : nullptr; }
    int Granted() {
        int n = 0;
        for (const auto& item : backend->Inventory(player))
            if (item.ItemId == kPrize) n += item.RemainingUses.value_or(1);
        return n;
    }
    // Feeds the open card to its end, closing each prize popup; answers how many there were.
    int FeedToTheEnd() {
        Popup()->FeedPressed();
        // Prize popups appear in the middle of feeding and are closed while it lasts. The card is
        // looked up afresh on every check, so a card that has gone ends the loop.
        return CloseStoryPopupsWhile([&] { return Popup() && Popup()->IsFeeding(); });
    }
    std::string player;
};

TEST_F(CreaturesScreenTest, TheCardReadsTheLevelItsProgressIsIn) {
    struct Case {
        int progress;
        std::string next, total;
        float levelBar;
        bool bars;
    };
    // At 59 the level spans 30 to 60, so the bar stands at (59 - 30) / (60 - 30) = 29/30 with 1 to
    // go. At exactly 10 the next level has begun: the bar is back at 0 and 30 - 10 = 20 are left.
    // At 60 nothing is left to grow, so the texts are empty and the bars hidden.
    const Case cases[] = {{0, "10 more for next level.", "0 / 60", 0, true},
                          {10, "20 more for next level.", "10 / 60", 0, true},
                          {59, "1 more for next level.", "59 / 60", 29.0f / 30, true},
                          {60, "", "", 1, false}};
    CreaturesSys::AddAllCreatures();
    Open();
    auto* card = Screen()->allCreatureItems[0].Get();
    for (const Case& c : cases) {
        CreaturesSys::SetCreatureProgress(0, c.progress);
        // Setting the progress changes only the data; the card shows it after a refresh.
        card->RefreshItem();
        EXPECT_EQ(card->barText->text, c.next) << c.progress;
        EXPECT_EQ(card->barTextTotal->text, c.total) << c.progress;
        EXPECT_NEAR(card->currentLevelBar->fillAmount(), c.levelBar, 1e-5) << c.progress;
        EXPECT_EQ(card->barsHolderGO->activeSelf(), c.bars) << c.progress;
        const int level = CreaturesDB::Get()->GetGrowLevelFromProgress(c.progress);
        // Stages are indexed by level, so a card needs one for each of the four levels.
        EXPECT_TRUE(card->itemStages[static_cast<size_t>(level)]->gameObject()->activeSelf()) << c.progress;
        EXPECT_EQ(card->descriptionText->text, "level " + std::to_string(level));
    }
}

TEST_F(CreaturesScreenTest, FoodWaitingOpensTheCardAndFeedingGrantsOnePrizePerLevel) {
    CreaturesSys::AddCreatureProgress(0, 35);
    Open();
    ASSERT_NE(Popup(), nullptr) << "the card with food waiting opens by itself";
    EXPECT_EQ(Popup()->foodAmtText->text, "35");
    EXPECT_TRUE(Popup()->feedMeGO->activeSelf());
    // Feeding and finding food exclude each other: the first is offered while food waits, the
    // second when there is none.
    EXPECT_FALSE(Popup()->findFoodGO->activeSelf());
    // Going from 0 to 35 crosses the thresholds 10 and 30 but not 60, hence two popups and two
    // prizes.
    EXPECT_EQ(FeedToTheEnd(), 2);
    EXPECT_EQ(CreaturesSys::GetCreatureProgress(0), 35);
    EXPECT_EQ(CreaturesSys::GetCreatureAmountToAdd(0), 0);
    EXPECT_EQ(Granted(), 2);
    EXPECT_TRUE(Popup()->findFoodGO->activeSelf()) << "no food left: find more";
}

TEST_F(CreaturesScreenTest, MoreFoodThanGrowthLeftIsDroppedAndOpensTheNextCreature) {
    CreaturesSys::AddCreatureProgress(0, 80);
    Open();
    ASSERT_NE(Popup(), nullptr);
    // All three thresholds, 10, 30 and 60, are crossed on the way. Progress stops at 60, so 80 -
    // 60 = 20 food has nowhere to go.
    EXPECT_EQ(FeedToTheEnd(), 3);
    EXPECT_EQ(CreaturesSys::GetCreatureProgress(0), 60);
    EXPECT_EQ(CreaturesSys::GetCreatureAmountToAdd(0), 0) << "the 20 left over are dropped";
    EXPECT_TRUE(eng::Log::Contains("Creature fully grown"));
    EXPECT_EQ(Granted(), 3);
    EXPECT_TRUE(CreaturesSys::IsCreatureAvailable(1));
    Popup()->ClosePressed();
    // The next creature is unlocked in the data already; closing the card and running two frames
    // lets the screen behind it catch up.
    RunFrames(2);
    EXPECT_FALSE(Screen()->allCreatureItems[1]->lockGO->activeSelf());
    // Owned counts the creatures that are available, grown or not: the first one and the one just
    // unlocked.
    EXPECT_EQ(Screen()->creaturesOwnedText->text, "2/4");
}

TEST_F(CreaturesScreenTest, TheOwnedCountAndLocksFollowTheGrownCreatures) {
    CreaturesSys::AddAllCreatures();
    // Creatures 0 and 1 are fully grown, which makes number 2 available and leaves number 3
    // locked, so three of four are owned.
    CreaturesSys::SetCreatureProgress(0, 60);
    CreaturesSys::SetCreatureProgress(1, 60);
    Open();
    EXPECT_EQ(Screen()->creaturesOwnedText->text, "3/4");
    const auto& cards = Screen()->allCreatureItems;
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_FALSE(cards[0]->buttonerOpen->gameObject()->activeSelf()) << "fully grown: nothing to open";
    EXPECT_TRUE(cards[2]->buttonerOpen->gameObject()->activeSelf());
    EXPECT_FALSE(cards[2]->lockGO->activeSelf());
    EXPECT_TRUE(cards[3]->lockGO->activeSelf());
    // No food is waiting, so no card opens by itself.
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(CreaturesScreenTest, OneFoodParticleFliesPerSkipAmount) {
    CreaturesSys::AddAllCreatures();
    CreaturesSys::SetCreatureProgress(0, 10);
    // 10 + 15 = 25 stays below the threshold of 30, so no prize popup interrupts the feed.
    CreaturesSys::AddCreatureProgress(0, 15);
    Open();
    // Both settings live on the screen object, so they can only be set once it is open.
    Screen()->advanceFoodSkipAmt = 5;
    Screen()->TEST_fastMode = true;  // no waits: the whole feed in one frame
    Popup()->FeedPressed();
    // 15 food in portions of 5 makes three particles. They outlive the feed, which is why they can
    // still be counted here.
    EXPECT_EQ(eng::FindObjectsOfType<UI_Creature_FoodParticle>().size(), 3u);
    EXPECT_EQ(CreaturesSys::GetCreatureProgress(0), 25);
    RunSeconds(1.2f);
    EXPECT_TRUE(eng::FindObjectsOfType<UI_Creature_FoodParticle>().empty()) << "each lives a second";
}

TEST_F(CreaturesScreenTest, LeavingDuringTheLevelUpKeepsTheOnePrize) {
    // 12 food crosses the first threshold and leaves 2 over, so there is something left to feed on
    // the second visit.
    CreaturesSys::AddCreatureProgress(0, 12);
    Open();
    ASSERT_NE(Popup(), nullptr);
    Popup()->FeedPressed();
    // Waits for the moment the level is reached; one more frame then lets the level-up start
    // before the screen is left.
    ASSERT_TRUE(RunUntil([] { return CreaturesSys::GetCreatureProgress(0) >= 10; }, 600));
    RunFrames(1);
    GlobalUIController::StartScreen(kStart, false);  // away before the level-up effects end
    Idle();
    // The grant has to reach the server before the inventory is counted, as Granted reads it
    // there.
    RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 60);
    EXPECT_EQ(Granted(), 1);
    // Progress stays on the threshold itself. Were it saved any lower, the second visit would
    // cross 10 again and pay twice.
    EXPECT_EQ(CreaturesSys::GetCreatureProgress(0), 10);
    Open();  // back again: the food left is fed, the level is not paid twice
    ASSERT_NE(Popup(), nullptr);
    FeedToTheEnd();
    EXPECT_EQ(CreaturesSys::GetCreatureProgress(0), 12);
    EXPECT_EQ(Granted(), 1);
}

TEST_F(CreaturesScreenTest, FindFoodStartsACreatureGameForThisCreature) {
    CreaturesSys::AddAllCreatures();
    // Growing the first creature makes the second available, so the card opened below belongs to
    // index 1. With no food waiting it offers to find some.
    CreaturesSys::SetCreatureProgress(0, 60);
    Open();
    Screen()->ShowOverlay(1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->findFoodGO->activeSelf());
    Popup()->FindFoodPressed();
    Idle();
    // The index goes along to the next screen, so the game knows which creature the food is for.
    // An index other than 0 is used because 0 could also be a leftover default.
    EXPECT_EQ(ScreenTransfer::creatureItemIndex, 1);
    EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::CreatureFeeder);
    EXPECT_EQ(GlobalUIController::screenName, SystemConsts::scene_prelevel_and_powerups);
}

TEST_F(CreaturesScreenTest, ADirectEntrySetsTheFirstCreatureToTheTestFood) {
    CreaturesSys::AddAllCreatures();
    CreaturesSys::SetCreatureProgress(0, 30);
    // Without this flag the screen takes itself to be started directly and overwrites the first
    // creature's progress with its own test value, so 30 becomes 0. The other tests set the flag
    // in Open to avoid that.
    ScreenTransfer::hasComeFromUI = false;
    ASSERT_TRUE(OpenScreen(SystemConsts::scene_creature_quest));
    Idle();
    EXPECT_EQ(CreaturesSys::GetCreatureProgress(0), 0) << "the screen's test value";
}

}  // namespace

namespace {

// Entering the screen also loads a separate background scene. It must be found by name, be linked
// to the screen's background object, and hold exactly one camera.
TEST_F(CreaturesScreenTest, TheScreenLoadsItsBackgroundScene) {
    CreaturesSys::AddAllCreatures();
    Open();
    EXPECT_NE(eng::SceneManager::GetSceneByName(SystemConsts::scene_creaturefeeder_background_base), nullptr);
    EXPECT_FALSE(eng::Log::Contains("could not be loaded"));
    // Stops the test here if no scene is linked, since the next line goes through it.
    ASSERT_TRUE(Screen()->backgroundScene->scene);
    EXPECT_EQ(Screen()->backgroundScene->scene->GetNumCameras(), 1);
}

}  // namespace
