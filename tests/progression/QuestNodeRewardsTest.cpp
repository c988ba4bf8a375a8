/*
 * Checks the file that remembers, per player and quest map, up to which balance node rewards were
 * granted. Markers are written and read back through QuestNodeRewards, and damaged files are put
 * in place by hand to see that they read as no marker. The rule behind both tests is that a marker
 * only rises, while an unreadable one never blocks the next write.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "progression/QuestNodeRewards.h"
#include "tests/support/TestWorld.h"

namespace {
class QuestNodeRewardsTest : public TestWorld {
protected:
    // The folder may not exist yet when a test writes the file before any marker was saved.
    static void WriteFile(const std::string& text) {
        eng::Files::CreateDirectories(QuestNodeRewards::FilePath().parent_path());
        ASSERT_TRUE(eng::Files::WriteAtomic(QuestNodeRewards::FilePath(), text, false));
    }
};
}  // namespace

TEST_F(QuestNodeRewardsTest, MarkersAreKeptPerPlayerAndMapAndOnlyRise) {
    EXPECT_EQ(QuestNodeRewards::GrantedUpTo("ann", "IslandQuestDB", 77), 77) << "no file: the fallback";
    EXPECT_TRUE(QuestNodeRewards::SetGrantedUpTo("ann", "IslandQuestDB", 250));
    EXPECT_TRUE(QuestNodeRewards::SetGrantedUpTo("ann", "ForestQuestDB", 100));
    EXPECT_TRUE(QuestNodeRewards::SetGrantedUpTo("bob", "IslandQuestDB", 400));
    // A lower value is accepted without an error but changes nothing: 250 is still read below.
    EXPECT_TRUE(QuestNodeRewards::SetGrantedUpTo("ann", "IslandQuestDB", 100));
    EXPECT_EQ(QuestNodeRewards::GrantedUpTo("ann", "IslandQuestDB", -1), 250);
    EXPECT_EQ(QuestNodeRewards::GrantedUpTo("ann", "ForestQuestDB", -1), 100);
    EXPECT_EQ(QuestNodeRewards::GrantedUpTo("bob", "IslandQuestDB", -1), 400);
    EXPECT_EQ(QuestNodeRewards::GrantedUpTo("bob", "CandyQuestDB", -1), -1);
    EXPECT_FALSE(QuestNodeRewards::SetGrantedUpTo("", "IslandQuestDB", 5)) << "no player, no marker";
}

TEST_F(QuestNodeRewardsTest, AnUntrustedEntryReadsAsMissingWithOneLogLine) {
    // In turn: no JSON, a root that is no object, a player entry that is no object, then markers
    // that are text, negative, fractional and too large for a 32-bit int.
    for (const char* text : {"not json", "[1, 2]", "{\"ann\": 5}", "{\"ann\": {\"IslandQuestDB\": \"250\"}}",
                             "{\"ann\": {\"IslandQuestDB\": -3}}", "{\"ann\": {\"IslandQuestDB\": 2.5}}",
                             "{\"ann\": {\"IslandQuestDB\": 99999999999}}"}) {
        WriteFile(text);
        // Empties the log for each text, so that the count of one belongs to this read alone.
        eng::Log::ClearRecent();
        EXPECT_EQ(QuestNodeRewards::Read("ann", "IslandQuestDB"), std::nullopt) << text;
        EXPECT_EQ(eng::Log::Count("QuestNodeRewards"), 1) << text;
    }
    // A broken file is replaced by the next marker written.
    EXPECT_TRUE(QuestNodeRewards::SetGrantedUpTo("ann", "IslandQuestDB", 120));
    // The file replaced last held 99999999999; had that counted as a marker, the lower 120 would
    // not have been taken.
    EXPECT_EQ(QuestNodeRewards::Read("ann", "IslandQuestDB"), 120);
}
