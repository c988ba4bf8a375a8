#include <gtest/gtest.h>

#include <string>

#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "progression/IngotQuestDB.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

class IngotQuestRoad : public DataFolderRun {
protected:
    IngotQuestRoad() : DataFolderRun("tollymere-ingots-") {}
};

int Claimed(const SaveState_GameVars& saved) {
    int n = 0;
    for (const auto& item : saved.ingotQuest.collectedPatterns) n += item.amt;
    return n;
}

}  // namespace

// Sixteen games played stand in for the games before (the save, here and on the backend, says so):
// the main hub's ingot button opens the quest, Play leads to an ingot game, and Next comes back to
// the claim display when ingots were found (then claimed), else to the main display.
TEST_F(IngotQuestRoad, TheMainHubOpensTheIngotQuestWhoseGameComesBackToClaimOrPlayAgain) {
    // The features of those games are open already, so the level over shows no unlock stories.
    const auto unlocks = nlohmann::json::parse(
        eng::Files::ReadText(eng::Application::contentPath() + "/defs/UnlocksDB.json").value_or("{}"), nullptr, false);
    ASSERT_TRUE(unlocks.is_object());
    nlohmann::json open = nlohmann::json::array();
    for (const auto& u : unlocks.value("unlocks", nlohmann::json::array()))
        if (u.value("numGamesPlayed", 0) <= 16) open.push_back(u.value("uniqueID", ""));
    const std::string player = FirstStartWithSave([&open](nlohmann::json& save) {
        save["progress"]["numGamesPlayed"] = 16;  // past the ingot unlock, with no unlock due after the game
        save["settings"]["autoDaub"] = true;
        save["unlocks"]["unlockIDs"]["list"] = open;
    });
    ASSERT_FALSE(player.empty());
    const auto file = data / "SaveGame" / "GameVars_1.txt";

    const std::string road = Run(
        "road.txt",
        "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick \"OK\"\nwait 2\nclick \"Ingot Quest\"\n"
        "wait 2\nclick \"OK\"\nwait 3\nexpect-scene scene_ingot_quest\nexpect \"Collected 0 / 5\"\n"
        "expect \"Find the hidden\"\nexpect \"Total Value 0\"\nexpect \"x0\"\nclick \"Play\"\nwait 3\n"
        "expect-scene scene_prelevel_and_powerups\nclick \"TO PLAY\"\nwait 3\nexpect \"Power-Ups\"\nclick "
        "\"Continue\"\nwait 5\n"
        "expect-scene scene_bingo_gameplay\n"
        "wait 150\nexpect \"Game Over\"\nclick \"Next\"\nwait 6\nexpect-scene scene_ingot_quest\ndump\n");
    ASSERT_NE(road.find("steps passed"), std::string::npos) << road;

    SaveState_GameVars afterGame;
    ASSERT_TRUE(ReadSaveFile(data, afterGame));
    EXPECT_EQ(afterGame.progress.numGamesPlayed, 17);
    int found = afterGame.ingotQuest.numIngotsCollected;
    ASSERT_GE(found, 0);
    EXPECT_GE(afterGame.ingotQuest.patternDefIndex, 0) << "a quest was drawn on the first visit";
    EXPECT_EQ(Claimed(afterGame), 0);
    if (found == 0) {
        // Nothing found: back to the main display, ready for the next game; two ingots found in
        // the games after stand in for the claim below.
        EXPECT_NE(road.find("Collected 0 / 5"), std::string::npos) << road;
        EXPECT_NE(road.find("] Play"), std::string::npos) << road;
        found = 2;
        auto again = nlohmann::json::parse(eng::Files::ReadText(file).value_or("{}"), nullptr, false);
        ASSERT_TRUE(again.is_object());
        again["ingotQuest"]["numIngotsCollected"] = found;
        ASSERT_TRUE(eng::Files::WriteAtomic(file, again.dump(), false));
        OpenStore(data)->SetPlayerData(player, "SaveState", again.dump(), svc::backend::UserDataPermission::Public);
        ASSERT_TRUE(ReadSaveFile(data, afterGame));
    } else {
        EXPECT_NE(road.find("Found "), std::string::npos) << road;
        EXPECT_EQ(road.find("] Play"), std::string::npos) << "no game starts while ingots wait\n" << road;
    }
    IngotQuestDB db;
    const auto defs = eng::Files::ReadText(eng::Application::contentPath() + "/defs/IngotQuestDB.json");
    ASSERT_TRUE(eng::json::FromJson(db, defs.value_or("")));
    const BingoLineDef* pattern = db.GetPattern(afterGame.ingotQuest.patternDefIndex);
    ASSERT_NE(pattern, nullptr);

    const std::string claim =
        Run("claim.txt",
            "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick \"Ingot "
            "Quest\"\nwait 3\nexpect-scene scene_ingot_quest\nexpect \"Found \"\nexpect-not \"Collected\"\nclick "
            "\"Claim\"\nwait 1\nexpect \"Ingot claimed!\"\nwait 4\ndump\n");
    ASSERT_NE(claim.find("steps passed"), std::string::npos) << claim;
    SaveState_GameVars claimed;
    ASSERT_TRUE(ReadSaveFile(data, claimed));
    EXPECT_EQ(claimed.ingotQuest.numIngotsCollected, 0);
    EXPECT_EQ(claimed.ingotQuest.currentNumWon, found % 5);
    if (found < 3) { EXPECT_NE(claim.find("Collected " + std::to_string(found) + " / 5"), std::string::npos) << claim; }
    EXPECT_EQ(Claimed(claimed), found) << "every ingot found went into the collection";
    for (const auto& item : claimed.ingotQuest.collectedPatterns)
        EXPECT_EQ(item.amt, item.id == pattern->id ? found : 0) << item.id;
    auto store = OpenStore(data);
    const auto daily = store->Statistic(player, "pattern_quest_daily");
    ASSERT_TRUE(daily.has_value());
    EXPECT_EQ(*daily, found * pattern->GetPatternTileCount()) << "the statistic agrees with the collection";
}
