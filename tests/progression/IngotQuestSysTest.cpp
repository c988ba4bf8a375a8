/*
 * Checks the ingot quest: drawing a location and a pattern, claiming collected ingots, the pause
 * between collections, and the repair of a loaded quest. The fixture supplies a small database
 * with three locations and three patterns, and the tests write the saved quest directly before
 * they call the system. A claim ties most of it together: it credits the pattern, counts toward
 * the pause and toward a chest, and reports the outcome in its result. Random draws are scripted
 * where the outcome matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "progression/IngotQuestSys.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

class IngotQuestSysTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        IngotQuestDB db;
        // These three numbers drive the claim tests: a chest for every 5 ingots, a pause of 60
        // minutes, and a pause due once 3 ingots have been claimed.
        db.amtForPrize = 5;
        db.maxTimeBetweenCollections = 60;
        db.numItemsBetweenTimeReset = 3;
        db.prizeItemDef = "chest_small";
        db.ingotQuestSceneDefs = {
            {GameplayMode::AlbumQuest, 0}, {GameplayMode::CityQuest, 0}, {GameplayMode::IngotQuest, 0}};
        // The last argument is the pattern's tile count, which sets what one ingot of it is worth.
        db.bingoLinesPatterns = {IngotPattern("p_x", "Letter X", 9), IngotPattern("p_plus", "Plus", 9),
                                 IngotPattern("p_t", "T", 7)};
        IngotQuestDB::Provide(db);
        SetServerNow(kServerNow);
    }
    // The quest inside the saved game, by reference, so what a test writes here is what the system
    // reads.
    SaveState_IngotQuest& S() { return IngotQuestSys::SaveState(); }
};

}  // namespace

TEST_F(IngotQuestSysTest, LookupsAndCollection) {
    S().patternDefIndex = -1;
    EXPECT_EQ(IngotQuestSys::GetPatternDef()->id, "p_x");  // no quest drawn yet: the first pattern
    S().patternDefIndex = 2;
    EXPECT_EQ(IngotQuestSys::GetPatternDef()->id, "p_t");
    EXPECT_EQ(IngotQuestSys::GetPatternDef(1)->id, "p_plus");
    // An index one past the three patterns gives null, as does an id that is not in the database.
    EXPECT_EQ(IngotQuestSys::GetPatternDef(3), nullptr);
    EXPECT_EQ(IngotQuestSys::GetPatternDef(std::string("p_plus"))->displayName, "Plus");
    EXPECT_EQ(IngotQuestSys::GetPatternDef(std::string("gone")), nullptr);
    EXPECT_EQ(IngotQuestSys::GetSceneDef(), nullptr);  // sceneDefIndex -1
    S().sceneDefIndex = 1;
    EXPECT_EQ(IngotQuestSys::GetSceneDef()->GetName(), "The City");

    EXPECT_EQ(IngotQuestSys::GetSavedPatternByID("p_t").amt, 0);
    ASSERT_EQ(S().collectedPatterns.size(), 1u);  // looked up: a zero entry now exists
    IngotQuestSys::Additem("p_t");
    IngotQuestSys::Additem("p_t");
    IngotQuestSys::Additem("p_x");
    // An id that has no pattern in the database, as a save could hold after a pattern was taken
    // out.
    S().collectedPatterns.push_back({"gone", 4});
    // Two of "p_t" at 7 tiles and one of "p_x" at 9 make 23.
    EXPECT_EQ(IngotQuestSys::GetTotalValueOwned(), 2 * 7 + 9);  // the unknown id counts 0
}

TEST_F(IngotQuestSysTest, LocationNames) {
    struct Case {
        GameplayMode mode;
        const char* name;
    };
    for (const Case& c :
         {Case{GameplayMode::AlbumQuest, "The Library"}, Case{GameplayMode::CreatureFeeder, "The Hatchery"},
          Case{GameplayMode::CityQuest, "The City"}, Case{GameplayMode::HighRoller_Standard, "undefined"}})
        EXPECT_EQ((IngotQuestSceneDef{c.mode, 0}.GetName()), c.name);
    // The island map's scene names come from its own database.
    EXPECT_FALSE((IngotQuestSceneDef{GameplayMode::IslandQuest, 0}.GetName()).empty());
    // An index beyond the island map's scenes falls back to the same text as a mode without a
    // location.
    EXPECT_EQ((IngotQuestSceneDef{GameplayMode::IslandQuest, 999}.GetName()), "undefined");
}

TEST_F(IngotQuestSysTest, NewQuestDrawsLocationThenPattern) {
    // The scripted values are used up in order, first for the location and then for the pattern.
    // Over three entries 0.5 picks index 1, and 1.0 picks the last index, 2, without running past
    // the end.
    eng::Random::Script({0.5f, 1.0f});
    IngotQuestSys::CreateNewQuest();
    EXPECT_EQ(S().sceneDefIndex, 1);
    EXPECT_EQ(S().patternDefIndex, 2);  // upper end included
    EXPECT_TRUE(eng::Log::Contains("Create new quest"));
}

TEST_F(IngotQuestSysTest, PauseOnTheServerClock) {
    EXPECT_TRUE(IngotQuestSys::TestIfWaitIsOver());  // never paused
    EXPECT_EQ(IngotQuestSys::GetWaitText(), "zero");

    S().lastTime = kServerNow.AddSeconds(-(59 * 60 + 30)).ToBinary();  // 59:30 into a 60-minute pause
    EXPECT_FALSE(IngotQuestSys::TestIfWaitIsOver());
    EXPECT_EQ(IngotQuestSys::GetWaitText(), "00:00:30");
    // Running the world moves the server clock too: 29 seconds bring the pause to 59:59, and the
    // next 1.1 seconds take it past the hour.
    RunSeconds(29);
    EXPECT_FALSE(IngotQuestSys::TestIfWaitIsOver());
    RunSeconds(1.1f);
    EXPECT_TRUE(IngotQuestSys::TestIfWaitIsOver());

    IngotQuestSys::StartNewTimer();
    EXPECT_EQ(eng::DateTime::FromBinary(S().lastTime), GameVars::GetServerDateTimeNow());
    EXPECT_FALSE(IngotQuestSys::TestIfWaitIsOver());
}

TEST_F(IngotQuestSysTest, ClaimCreditsStartsThePauseAndEarnsAChest) {
    S().patternDefIndex = 0;
    // Two ingots are claimed on top of these counts. 1 + 2 reaches the 3 that start a pause, and 4
    // + 2 = 6 passes the 5 needed for a chest, leaving 1.
    S().currentNumWon = 4;
    S().numWinsBeforeReset = 1;
    S().numIngotsCollected = 2;
    const auto result = IngotQuestSys::ClaimIngots();
    EXPECT_EQ(result.numClaimed, 2);
    EXPECT_EQ(IngotQuestSys::GetSavedPatternByID("p_x").amt, 2);
    EXPECT_EQ(S().numIngotsCollected, 0);
    EXPECT_TRUE(result.pauseStarted);
    EXPECT_EQ(S().numWinsBeforeReset, 0);
    EXPECT_FALSE(IngotQuestSys::TestIfWaitIsOver());
    // The value uses the pattern that was claimed, 9 tiles for "p_x", even though the claim may
    // have drawn another pattern by then.
    EXPECT_EQ(result.statValue, 2 * 9);  // ingots x the claimed pattern's tiles
    EXPECT_TRUE(result.prizeWon);
    EXPECT_EQ(S().currentNumWon, 1);
    // The log shows both counters before they are reduced, 3 toward the pause and 6 toward the
    // chest, then the 2 ingots claimed.
    EXPECT_TRUE(eng::Log::Contains("Claimed 3 - 6 - 2"));
    EXPECT_NE(S().patternDefIndex, -1);
}

TEST_F(IngotQuestSysTest, TwoPrizesWorthInOneClaimGiveOneChest) {
    S().patternDefIndex = 1;
    // 4 + 6 = 10 is worth two chests, but a claim gives at most one and takes off 5. The other 5
    // stay counted for the next claim.
    S().currentNumWon = 4;
    S().numIngotsCollected = 6;
    const auto first = IngotQuestSys::ClaimIngots();
    EXPECT_TRUE(first.prizeWon);
    EXPECT_EQ(S().currentNumWon, 5);
    EXPECT_EQ(IngotQuestSys::GetSavedPatternByID("p_plus").amt, 6);  // all six credited
    // Nothing found: no statistic, yet the carried-over prize is due now.
    const auto second = IngotQuestSys::ClaimIngots();
    EXPECT_EQ(second.statValue, 0);
    EXPECT_TRUE(second.prizeWon);
    EXPECT_EQ(S().currentNumWon, 0);
}

TEST_F(IngotQuestSysTest, ASavedQuestOutsideItsListsIsDrawnAgainAndAnUndatedPauseIsCleared) {
    struct Case {
        int scene, pattern;
        bool drawn;
    };
    // Valid indexes run from 0 to 2 for both lists, and -1 for both means no quest drawn yet,
    // which is kept. One bad index is enough to draw both again: {1, -5} loses its valid location
    // 1 and ends at 0.
    for (const Case& c : {Case{1, 2, false}, Case{-1, -1, false}, Case{3, 0, true}, Case{0, 3, true}, Case{-2, 1, true},
                          Case{1, -5, true}}) {
        SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.pattern));
        S() = SaveState_IngotQuest{};
        S().sceneDefIndex = c.scene;
        S().patternDefIndex = c.pattern;
        S().numIngotsCollected = 4;
        S().currentNumWon = 2;
        // Both draws give index 0, so a redrawn quest can be told from a kept one.
        eng::Random::Script({0.0f, 0.0f});
        // Clears earlier lines so that the search below sees only what this case logged.
        eng::Log::ClearRecent();
        IngotQuestSys::MendSavedQuest();
        // A kept quest draws nothing, so its unused values must be removed before the next case.
        eng::Random::ClearScript();
        EXPECT_EQ(eng::Log::Contains("outside the lists"), c.drawn);
        EXPECT_EQ(S().sceneDefIndex, c.drawn ? 0 : c.scene);
        EXPECT_EQ(S().patternDefIndex, c.drawn ? 0 : c.pattern);
        // Redrawing changes only the location and the pattern; collected ingots and progress
        // toward the chest stay.
        EXPECT_EQ(S().numIngotsCollected, 4);
        EXPECT_EQ(S().currentNumWon, 2);
    }
    const int64_t pause = kServerNow.ToBinary();
    // The first two values cannot be read as a date and count as no pause, so the wait is over.
    // The third is the present moment, a pause that has just begun.
    for (const int64_t last : {std::numeric_limits<int64_t>::max(), int64_t{0x3FFFFFFFFFFFFFFF}, pause}) {
        S().lastTime = last;
        const bool readable = last == pause;
        EXPECT_EQ(IngotQuestSys::TestIfWaitIsOver(), !readable) << last;
        EXPECT_EQ(IngotQuestSys::GetWaitText() == "zero", !readable) << last;
        IngotQuestSys::MendSavedQuest();
        // The mend writes 0 over an unreadable time and leaves a readable one alone.
        EXPECT_EQ(S().lastTime, readable ? pause : 0) << last;
    }
}
