/*
 * Tests how features stay locked until enough games are played and how the player is told about
 * new ones. A gate in the unlocks database drives a ButtonLock, which switches a button and an
 * overlay, explains itself in a popup and reacts to a debug key. A separate updater shows notices
 * for new features one at a time and records them as viewed in the save state. The fixture
 * provides the gate and a plain screen that both parts use for their UI.
 */
#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/core/GlobalDatabase.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "progression/ButtonLock.h"
#include "progression/FeaturesSys.h"
#include "progression/NewGameFeaturesSys.h"
#include "progression/NewGameFeaturesUpdater.h"
#include "progression/StorylineNode.h"
#include "progression/UI_NewGameFeature_Overlay.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/progression/ProgressionTestWorld.h"
#include "tests/support/GameRunState.h"

namespace {

// A plain screen with its generic UI and popup container, and one gate at 5 games.
class FeatureLocksTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        tollymere::RegisterSharedTemplates();
        UnlocksDB db;
        // The id must match the unlockDefinition that MakeLock sets, and the second text is what
        // the lock shows as its first line.
        db.unlocks = {{5, "shop", "The shop", ""}};
        UnlocksDB::Provide(db);
        setup = AddPlainScreenSetup();
        setup->InitFromController();
        RunFrames(1);
    }
    // Builds the lock by hand with its button and overlay as children. The fields are filled
    // before the test runs a frame, so the lock's first update finds them set.
    ButtonLock* MakeLock() {
        auto* go = eng::GameObject::Create("Lock", setup->transform());
        auto* lock = go->AddComponent<ButtonLock>();
        lock->genericUI = setup;
        lock->buttonToDisable = eng::GameObject::Create("Button", go->transform())->AddComponent<Buttoner>();
        lock->unlockGO = eng::GameObject::Create("LockOverlay", go->transform());
        lock->infoText = lock->unlockGO->AddComponent<eng::Text>();
        lock->unlockDefinition = "shop";
        lock->storylineInfo = "Storyline_UnlockScratchcards";
        return lock;
    }
    UI_GenericSetup* setup = nullptr;
};

}  // namespace

TEST_F(FeatureLocksTest, TheLockFollowsTheGate) {
    GameVars::saveState.progress.numGamesPlayed = 3;
    ButtonLock* lock = MakeLock();
    RunFrames(1);
    EXPECT_FALSE(lock->buttonToDisable->enabled());
    EXPECT_TRUE(lock->unlockGO->activeSelf());
    // The gate is at 5 games and 3 were played, so 2 remain.
    EXPECT_EQ(lock->infoText->text, "The shop\nPlay 2 more games to unlock");

    GameVars::saveState.progress.numGamesPlayed = 5;
    // The lock is asked to refresh because the game count was changed directly in the save state.
    lock->RefreshLock();
    EXPECT_TRUE(lock->buttonToDisable->enabled());
    EXPECT_FALSE(lock->unlockGO->activeSelf());
    EXPECT_TRUE(FeaturesSys::IsFeatureUnlocked("shop"));

    lock->unlockDefinition.clear();  // an empty gate leaves the lock as it is
    GameVars::saveState.unlocks = {};
    lock->RefreshLock();
    EXPECT_TRUE(lock->buttonToDisable->enabled());
}

TEST_F(FeatureLocksTest, TheDebugKeyOpensEveryFeature) {
    ButtonLock* lock = MakeLock();
    RunFrames(1);
    EXPECT_TRUE(lock->unlockGO->activeSelf());
    // Needs a frame after it, in which the lock sees the key. Zero games were set up here, so it
    // is the key that opens the gate and puts it on the newly unlocked list.
    eng::Input::QueueKeyPress(static_cast<eng::KeyCode>('u'));
    RunFrames(1);
    EXPECT_FALSE(lock->unlockGO->activeSelf());
    EXPECT_EQ(GameVars::saveState.unlocks.newlyUnlockedIDs.list, std::vector<std::string>{"shop"});
}

TEST_F(FeatureLocksTest, ATapOnTheLockExplainsTheFeatureOnce) {
    ButtonLock* lock = MakeLock();
    RunFrames(1);
    // Both taps come within one frame, so canClickStoryline has to block the second at once,
    // before any popup could be found in the scene.
    lock->OnPointerClick({});
    lock->OnPointerClick({});  // while the popup is up a second tap does nothing
    RunFrames(1);
    EXPECT_EQ(eng::FindObjectsOfType<UI_StorylinePopup>().size(), 1u);
    EXPECT_FALSE(lock->canClickStoryline);
    auto* popup = eng::FindObjectOfType<UI_StorylinePopup>();
    // Closing the popup is what makes the lock ready for another tap.
    popup->SingnalClosed();
    RunFrames(2);
    EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);
    EXPECT_TRUE(lock->canClickStoryline);
}

TEST_F(FeatureLocksTest, NewFeatureNoticesAfterTheFourthGame) {
    // Features are stored in the library by name, and the global list below refers to them by the
    // same names and sets the order of the notices.
    DefLibrary<NewGameFeatureAsset>::Add("Feature_A", {{"a", "Albums", "", ""}});
    DefLibrary<NewGameFeatureAsset>::Add("Feature_B", {{"b", "Badges", "", ""}});
    GlobalDatabase::Get()->newGameFeatures = {"Feature_A", "Feature_B"};
    // An id that belongs to no listed feature. It stays until the notices are done and is then
    // gone from the viewed list.
    GameVars::saveState.newGameFeatures.viewedIDs = {"removed"};
    auto addUpdater = [&] {
        auto* updater = eng::GameObject::Create("Updater", setup->transform())->AddComponent<NewGameFeaturesUpdater>();
        updater->genericUI = setup;
    };

    // Four games are not enough: three seconds pass, longer than the delay measured below, and no
    // notice comes.
    GameVars::saveState.progress.numGamesPlayed = 4;
    addUpdater();
    RunSeconds(3);
    EXPECT_EQ(eng::FindObjectOfType<UI_NewGameFeature_Overlay>(), nullptr);

    GameVars::saveState.progress.numGamesPlayed = 5;
    addUpdater();
    // The notice comes about two seconds after the updater is added: nothing at 1.9, shown at 2.1.
    RunSeconds(1.9f);
    EXPECT_EQ(eng::FindObjectOfType<UI_NewGameFeature_Overlay>(), nullptr);
    RunSeconds(0.2f);
    auto* notice = eng::FindObjectOfType<UI_NewGameFeature_Overlay>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->textTitle->text, "Albums");
    EXPECT_TRUE(eng::Log::Contains("not viewed new feature a"));
    EXPECT_EQ(GameVars::saveState.newGameFeatures.viewedIDs, std::vector<std::string>{"removed"});  // not yet closed
    // Closing the first notice brings the second within a few frames, without another two-second
    // wait.
    notice->HasBeenClosed = true;
    RunFrames(3);
    notice = eng::FindObjectOfType<UI_NewGameFeature_Overlay>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->textTitle->text, "Badges");
    notice->HasBeenClosed = true;
    RunFrames(3);
    EXPECT_EQ(eng::FindObjectOfType<UI_NewGameFeature_Overlay>(), nullptr);
    // Both ids are recorded once their notices have been closed.
    EXPECT_EQ(GameVars::saveState.newGameFeatures.viewedIDs, (std::vector<std::string>{"a", "b"}));
}
