/*
 * Checks how features open by the number of games played, how newly opened ones are marked, and
 * how announcements of new features are read once. The fixture supplies a small gate table before
 * each test, and the tests then drive the saved game: the played-games counter goes in, and the
 * lists of unlocked and newly unlocked ids come out. Both lists keep the order in which ids were
 * added, so the expectations compare order as well as content. One test drops the small table to
 * check the shipped gates against their story popups.
 */
#include <gtest/gtest.h>

#include "foundation/core/DefLibrary.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/state/SaveState_GameVars.h"
#include "progression/FeaturesSys.h"
#include "progression/NewGameFeaturesSys.h"
#include "progression/StorylineNode.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

class FeaturesSysTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        // The base class sets up its world first, and the gate table is provided after it.
        ProgressionTestWorld::SetUp();
        UnlocksDB db;
        // The gates are out of numeric order on purpose of the checks below: 5 stands before 3, so
        // a result in table order can be told from one sorted by games.
        db.unlocks = {{-1, "always", "", "Storyline_UnlockPowerups"},
                      {5, "shop", "The shop", "Storyline_UnlockScratchcards"},
                      {3, "quests", "Quests", "Storyline_UnlockForestQuest"},
                      {20, "later", "Later", ""}};
        db.betLevelUnlocks = {0, 10, 30};
        UnlocksDB::Provide(db);
    }
    // Returned by reference into the global save, so a later call reads whatever the unlock code
    // has written since.
    static std::vector<std::string>& Unlocked() { return GameVars::saveState.unlocks.unlockIDs.list; }
    static std::vector<std::string>& Newly() { return GameVars::saveState.unlocks.newlyUnlockedIDs.list; }
    // Dereferences the lookup without a check, so the id must be one of the four in the fixture's
    // table.
    static const UnlockDef& Gate(const char* id) { return *UnlocksDB::Get()->GetUnlockDef(id); }
};

using Ids = std::vector<std::string>;

}  // namespace

TEST_F(FeaturesSysTest, GatesOpenByGamesPlayed) {
    auto& games = GameVars::saveState.progress.numGamesPlayed;
    games = 3;
    // The text counts what is left: gate 5 minus 3 games played gives 2. The plural text has no
    // full stop, while the singular one below does.
    EXPECT_EQ(Gate("shop").GetLockInfoText(), "The shop\nPlay 2 more games to unlock");
    EXPECT_EQ(Gate("always").GetLockInfoText(), "");
    games = 4;
    EXPECT_EQ(Gate("shop").GetLockInfoText(), "The shop\nPlay 1 more game to unlock.");
    EXPECT_FALSE(FeaturesSys::TryTestUnlock(Gate("shop")));

    // A gate of -1 opens silently, without a newly-unlocked mark.
    EXPECT_FALSE(FeaturesSys::TryTestUnlock(Gate("always")));
    EXPECT_TRUE(FeaturesSys::IsFeatureUnlocked("always"));
    EXPECT_TRUE(Newly().empty());

    // The gate is inclusive: with exactly 5 games played the lock text goes empty and the test
    // opens the feature.
    games = 5;
    EXPECT_EQ(Gate("shop").GetLockInfoText(), "");
    EXPECT_TRUE(FeaturesSys::TryTestUnlock(Gate("shop")));
    EXPECT_EQ(Newly(), Ids{"shop"});
    EXPECT_FALSE(FeaturesSys::TryTestUnlock(Gate("shop")));  // open already: nothing changes
    EXPECT_EQ(Unlocked(), (Ids{"always", "shop"}));
    EXPECT_EQ(Newly(), Ids{"shop"});
}

TEST_F(FeaturesSysTest, LevelOverTestsEveryGateInOrder) {
    // Six games pass the gates of 5 and 3 but not 20, so "later" stays out of the result. The
    // order is that of the table, shop before quests.
    GameVars::saveState.progress.numGamesPlayed = 6;
    const auto opened = FeaturesSys::TestUnlocksAfterGame();
    ASSERT_EQ(opened.size(), 2u);  // -1 opens silently and is not announced
    EXPECT_EQ(opened[0]->uniqueID, "shop");
    EXPECT_EQ(opened[1]->uniqueID, "quests");
    EXPECT_EQ(opened[1]->storylineNode, "Storyline_UnlockForestQuest");
    EXPECT_EQ(Unlocked(), (Ids{"always", "shop", "quests"}));
    // A second pass with the same counter finds nothing to open, so a feature is announced once.
    EXPECT_TRUE(FeaturesSys::TestUnlocksAfterGame().empty());
}

TEST_F(FeaturesSysTest, NewlyUnlockedMarks) {
    FeaturesSys::SetFeatureUnlocked("shop", false);
    // The repeated call must not add a second entry to the newly unlocked list.
    FeaturesSys::SetFeatureUnlocked("shop", false);
    EXPECT_EQ(Newly(), Ids{"shop"});
    FeaturesSys::SetFeatureNotNewlyUnlocked("shop");
    // Clearing the mark of an id that was never marked is harmless and leaves the list as it was.
    FeaturesSys::SetFeatureNotNewlyUnlocked("missing");
    EXPECT_TRUE(Newly().empty());
    // UnlockAll marks every feature new again, also those already open.
    UnlocksDB::Get()->UnlockAll();
    EXPECT_EQ(Newly(), (Ids{"always", "shop", "quests", "later"}));
    // "shop" was opened first and keeps its place, and the other three follow in table order. The
    // newly unlocked list was empty before, so it simply has table order.
    EXPECT_EQ(Unlocked(), (Ids{"shop", "always", "quests", "later"}));
    FeaturesSys::SetAllFeaturesNotNewlyUnlocked();
    EXPECT_TRUE(Newly().empty());
    EXPECT_EQ(Gate("shop").ToString(), "shop   [5]");
}

TEST_F(FeaturesSysTest, ShippedGatesNameTheirStoryPopups) {
    // Drops the fixture's table, so that Get() has to supply the shipped one.
    UnlocksDB::Unload();
    const UnlocksDB* db = UnlocksDB::Get();
    ASSERT_NE(db, nullptr);
    ASSERT_FALSE(db->unlocks.empty());
    for (const auto& gate : db->unlocks) {
        const StorylineNode* node = DefLibrary<StorylineNode>::Find(gate.storylineNode);
        ASSERT_NE(node, nullptr) << gate.uniqueID;
        EXPECT_FALSE(node->titleText.empty()) << gate.uniqueID;
    }
    EXPECT_NE(db->GetUnlockDef("unlock_powerups"), nullptr);
    for (const char* name : {"Storyline_ShopItemUnlocked", "Storyline_GameEventWon", "Storyline_GameEventLost",
                             "Storyline_NoFacebookLink"})
        EXPECT_NE(DefLibrary<StorylineNode>::Find(name), nullptr) << name;
}

TEST_F(FeaturesSysTest, NewFeatureAnnouncementsReadOnce) {
    DefLibrary<NewGameFeatureAsset>::Add("Feature_A", {{"a", "A", "", ""}});
    DefLibrary<NewGameFeatureAsset>::Add("Feature_B", {{"b", "B", "", ""}});
    GlobalDatabase::Get()->newGameFeatures = {"Feature_A", "Feature_B"};
    auto& viewed = GameVars::saveState.newGameFeatures.viewedIDs;
    // "b" is an existing feature already seen, while "removed" has no asset any more and stands
    // for an outdated id in a save.
    viewed = {"b", "removed"};
    EXPECT_EQ(NewGameFeaturesSys::GetUnreadFeatures(), Ids{"a"});
    EXPECT_EQ(NewGameFeaturesSys::GetAssetByID("b")->newFeatureInfo.title, "B");
    EXPECT_EQ(NewGameFeaturesSys::GetAssetByID("removed"), nullptr);
    NewGameFeaturesSys::SetIDHasBeenViewed("a");
    NewGameFeaturesSys::SetIDHasBeenViewed("a");
    // Drops "removed" because no listed feature has that id. "b" and "a" stay in the order they
    // were viewed, and the double view of "a" left one entry.
    NewGameFeaturesSys::RemoveOldIDs();
    EXPECT_EQ(viewed, (Ids{"b", "a"}));
    EXPECT_TRUE(NewGameFeaturesSys::GetUnreadFeatures().empty());
    NewGameFeaturesSys::ResetViewedIDs();
    EXPECT_TRUE(viewed.empty());
    // The database and the asset library are shared between tests, so both are put back before the
    // next one runs.
    GlobalDatabase::Unload();
    DefLibrary<NewGameFeatureAsset>::Reset();
}
