#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "backend/SystemConsts.h"
#include "economy/CurrencyType.h"
#include "platform/io/Files.h"
#include "progression/QuestMapHelper.h"
#include "progression/StandardQuestDB.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/GameRunState.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

// A whole game with auto-daub on (a saved setting), to the level over's Next and on to the quest map.
const char* const kSwitchAutoDaubOn = "click \"Settings\"\nwait 1\nclick \"Auto Daub\"\nclick \"Close\"\n";
// The map is dumped as it opens, with the win still to play, and once the win has counted into its nodes.
const char* const kPlayAGame =
    "wait 150\nexpect \"Game Over\"\nexpect \"Next\"\nclick \"Next\"\nwait 2\n"
    "expect-scene scene_island_quest_3d\nexpect \"Tickets to play\"\ndump\nwait 6\nexpect \"Sandy Cove\"\ndump\n";
// From the map's Play to a paid game on the pre-level screen.
const char* const kPlayFromTheMap =
    "click \"Play\"\nwait 3\nexpect-scene scene_prelevel_and_powerups\nexpect \"10 TO PLAY\"\n";
const char* const kPaidGame = "click \"TO PLAY\"\nwait 5\nexpect-scene scene_bingo_gameplay\n";

// The map nodes completed from an empty map to the balance: each a chest on the backend.
int NodesCompletedUpTo(int balance) {
    ResetGameRunState();
    const StandardQuestDB* db = StandardQuestDB::Island();
    int n = 0;
    if (db)
        for (const auto& item : QuestMapHelper::CalculateSequence(*db, balance, balance))
            if (item.type == QuestStageAdvancePlaybackItemType::NodeComplete) ++n;
    return n;
}

class MainRoadRun : public DataFolderRun {
protected:
    MainRoadRun() : DataFolderRun("tollymere-mainroad-") {}
    // The save file mirrors the backend's balances of the server currencies the road spends and wins.
    void ExpectBalancesAgree(const SaveState_GameVars& saved, const std::string& player) {
        auto store = OpenStore(data);
        EXPECT_EQ(SavedBalance(saved, CurrencyType::BingoTokens), store->Balance(player, "BT"));
        EXPECT_EQ(SavedBalance(saved, CurrencyType::Coins), store->Balance(player, "CO"));
        EXPECT_EQ(store->Statistic(player, SystemConsts::playfabstat_total_games_played).value_or(-1),
                  saved.progress.numGamesPlayed);
    }
};

// A new player logs in and plays the free first game from the first-time hub; its Next opens the
// quest map, which counts the win into its nodes; the map's Play leads to a paid game on the
// pre-level screen and its Next back to the map; a second start is a returning player.
TEST_F(MainRoadRun, FirstGameThenTheMapThenAPaidGameThenAReturningPlayer) {
    const std::string first =
        Run("first.txt", std::string("wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n"
                                     "expect-scene scene_mainhub_first_time\nclick \"Play Bingo\"\nwait 8\n"
                                     "expect-scene scene_bingo_gameplay\nwait 1\n") +
                             kSwitchAutoDaubOn + kPlayAGame + kPlayFromTheMap + kPaidGame + kPlayAGame);
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    const std::string player = Player();
    ASSERT_FALSE(player.empty());
    SaveState_GameVars saved;
    ASSERT_TRUE(ReadSaveFile(data, saved));
    EXPECT_TRUE(saved.progress.firstTimeHubBeenShown);
    EXPECT_EQ(saved.progress.numGamesPlayed, 2);
    EXPECT_EQ(saved.stats.BT_spent_normal, 10) << "the first game is free, the second paid";
    EXPECT_TRUE(saved.settings.autoDaub);
    ExpectBalancesAgree(saved, player);

    // Each arrival shows the game's win still to play, and the counter ends on 0.
    const std::vector<int> counters = QuestMapCounters(first);
    ASSERT_EQ(counters.size(), 4u) << first;
    EXPECT_EQ(counters[1], 0);
    EXPECT_EQ(counters[3], 0);
    const int island = SavedBalance(saved, CurrencyType::IslandQuestTokens);
    EXPECT_EQ(island, counters[0] + counters[2]) << "the island balance is the two wins";
    int chests = 0;
    for (const auto& item : OpenStore(data)->Inventory(player))
        if (item.ItemId == "chest_island_node") chests += item.RemainingUses.value_or(1);
    EXPECT_EQ(chests, NodesCompletedUpTo(island)) << "one chest per node the wins completed";

    const std::string second =
        Run("second.txt", "wait 3\nexpect-not \"Log In\"\nclick \"Continue\"\nwait 3\nexpect-scene scene_mainhub\n");
    ASSERT_NE(second.find("steps passed"), std::string::npos) << second;
    SaveState_GameVars afterSecond;
    ASSERT_TRUE(ReadSaveFile(data, afterSecond));
    EXPECT_EQ(afterSecond.progress.numGamesPlayed, 2);
    EXPECT_EQ(SavedBalance(afterSecond, CurrencyType::BingoTokens), SavedBalance(saved, CurrencyType::BingoTokens));
    EXPECT_EQ(Player(), player);
    ExpectBalancesAgree(afterSecond, player);
}

// Power-ups open after the third game (its level over says so in a story popup); on the next
// pre-level screen a standard draw is bought and the game receives the drawn power-up.
TEST_F(MainRoadRun, AfterThreeGamesADrawnPowerupGoesIntoTheGame) {
    const std::string first = Run("first.txt", std::string("wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\n"
                                                           "wait 3\nclick \"Play Bingo\"\nwait 9\n") +
                                                   kSwitchAutoDaubOn + kPlayAGame + kPlayFromTheMap + kPaidGame +
                                                   kPlayAGame + kPlayFromTheMap + kPaidGame +
                                                   "wait 150\nexpect \"Power-Ups Unlocked\"\nclick \"OK\"\nwait 2\n"
                                                   "click \"Next\"\nwait 8\nexpect-scene scene_island_quest_3d\n");
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    SaveState_GameVars before;
    ASSERT_TRUE(ReadSaveFile(data, before));

    // A returning player: the main hub's first visit, its island quest button, the map's Play.
    const std::string fourth =
        Run("fourth.txt",
            std::string("wait 3\nclick \"Continue\"\nwait 3\nexpect-scene scene_mainhub\nwait 2\n"
                        "expect \"Welcome to the Hub\"\nclick \"OK\"\nwait 2\nclick \"Island Quest\"\nwait 3\n"
                        "expect \"Island Quest\"\nclick \"OK\"\nwait 6\nexpect-scene scene_island_quest_3d\n") +
                kPlayFromTheMap +
                "click \"TO PLAY\"\nwait 3\nexpect \"Power-Ups\"\n"
                "click PreLevelScreen/Powerups/Items/Powerup0/BuyStandard\nwait 2\nexpect \"Re-Try\"\n"
                "click \"Continue\"\nwait 5\nexpect-scene scene_bingo_gameplay\n" +
                kPlayAGame);
    ASSERT_NE(fourth.find("steps passed"), std::string::npos) << fourth;
    SaveState_GameVars after;
    ASSERT_TRUE(ReadSaveFile(data, after));
    EXPECT_EQ(after.progress.numGamesPlayed, 4);
    EXPECT_EQ(after.stats.powerups_standard, before.stats.powerups_standard + 1);
    // pw_costStandard 10 x buy level 1 x one card x bet 1 x the island's multiplier 1.
    EXPECT_EQ(after.stats.CO_spent_on_powerups, before.stats.CO_spent_on_powerups + 10);
    EXPECT_EQ(SavedBalance(after, CurrencyType::Coins),
              SavedBalance(before, CurrencyType::Coins) - 10 + after.stats.CO_won_normal - before.stats.CO_won_normal);
    ExpectBalancesAgree(after, Player());
}

// After the first game the level over's Next and the quest screen's Home reach the main hub, whose
// first-visit story comes once; the next start's Continue opens the main hub at once.
TEST_F(MainRoadRun, TheFirstGameLeadsHomeToTheMainHubAndAReturningPlayerStartsThere) {
    const std::string first = Run(
        "first.txt", std::string("wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n"
                                 "click \"Play Bingo\"\nwait 9\n") +
                         kSwitchAutoDaubOn + kPlayAGame +
                         "click \"Home\"\nwait 3\nexpect-scene scene_mainhub\nexpect-not \"placeholder\"\n"
                         "wait 2\nexpect \"Welcome to the Hub\"\nclick \"OK\"\nwait 2\n"
                         "expect \"Island Quest\"\nexpect \"Forest Quest\"\nexpect \"Play 7 more games to unlock\"\n"
                         "expect \"Settings\"\nexpect \"Shop\"\n");
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    SaveState_GameVars afterFirst;
    ASSERT_TRUE(ReadSaveFile(data, afterFirst));
    EXPECT_TRUE(afterFirst.progress.firstTimeHubBeenShown);

    const std::string second =
        Run("second.txt",
            "wait 3\nclick \"Continue\"\nwait 3\nexpect-scene scene_mainhub\nexpect-not \"Welcome to the Hub\"\n"
            "expect \"Sandy Cove (1/4)\"\n"
            // Settings from the hub: a slider, Auto Daub back off, the stats, and closed again.
            "click \"Settings\"\nwait 2\nexpect-not \"placeholder\"\nclick \"Sound\"\nexpect \"Music  100%\"\n"
            "click \"Music\"\nexpect \"Music  50%\"\nclick \"Game\"\nclick \"Auto Daub\"\n"
            "click \"Info\"\nclick \"Stats\"\nwait 2\nexpect \"Games Played\"\nexpect-not \"placeholder\"\n"
            "click \"Close\"\nwait 2\nclick \"Close\"\nwait 2\nexpect-scene scene_mainhub\n"
            // The shop from the hub's bar: a coin dauber bought and selected, then back to the hub.
            "click \"Shop\"\nwait 3\nexpect-scene scene_shop\nexpect-not \"placeholder\"\nexpect \"Premium\"\n"
            "expect \"Unlocked after 4 more games.\"\nclick \"Heart Dauber\"\nwait 2\n"
            "click \"Back\"\nwait 3\nexpect-scene scene_mainhub\n"
            // Help from the hub's bar opens on the page of the last screen that has one (the shop), paged on once.
            "click \"Help\"\nwait 2\nexpect \"Buy and choose daubers\"\nexpect-not \"placeholder\"\n"
            "click \"High Rollers\"\nexpect \"Bigger cards and bigger prizes\"\nclick \"Close\"\nwait 2\n"
            "click \"Island Quest\"\nwait 3\nexpect \"Island Quest\"\nclick \"OK\"\n"
            "wait 3\nexpect-scene scene_island_quest_3d\n");
    ASSERT_NE(second.find("steps passed"), std::string::npos) << second;
    SaveState_GameVars afterSecond;
    ASSERT_TRUE(ReadSaveFile(data, afterSecond));
    EXPECT_FLOAT_EQ(afterSecond.settings.musicVolume, 0.5f) << "the slider wrote at once";
    EXPECT_FALSE(afterSecond.settings.autoDaub) << "the toggle written when the overlay closed";
    EXPECT_EQ(afterSecond.stats.games, 1);
    const auto& owned = afterSecond.ownedShopItems.list;
    EXPECT_NE(std::find(owned.begin(), owned.end(), "dauber_heart"), owned.end()) << "bought in the shop";
    EXPECT_EQ(afterSecond.stats.CO_spent_on_shop, 200);
    ExpectBalancesAgree(afterSecond, Player());
}

}  // namespace

// What a player reads on the road: no internal object or sprite name on the title screen, the
// first-time hub or in the game, and the level over names the currency of each prize it pays.
TEST_F(MainRoadRun, TheRoadShowsNoInternalNamesAndTheLevelOverNamesItsPrizes) {
    const std::string out =
        Run("road.txt", std::string("wait 3\ndump\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n"
                                    "expect-scene scene_mainhub_first_time\ndump\nclick \"Play Bingo\"\nwait 8\n"
                                    "expect-scene scene_bingo_gameplay\nwait 1\ndump\n") +
                            kSwitchAutoDaubOn + "wait 150\nexpect \"Game Over\"\nwait 10\ndump\n");
    ASSERT_NE(out.find("steps passed"), std::string::npos) << out;
    for (const char* name :
         {"avatar_placeholder", "bar_top", "bar_bottom", "spinner", "icon_soci", "btn_", "mat_currency"})
        EXPECT_EQ(out.find(name), std::string::npos) << name << "\n" << out;
    // Every press offered has something to read: a text, or a picture's authored label.
    static const std::regex bare(R"((^|  )\[[0-9]+\](  \[[0-9]|$))");
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[", 0) != 0) continue;
        EXPECT_FALSE(std::regex_search(line, bare)) << "a bare number: " << line << "\n" << out;
    }
    const std::string levelOver = out.substr(out.rfind("Game Over"));
    for (const char* currency : {"Coins", "Bingo Tokens", "Island Tokens"})
        EXPECT_NE(levelOver.find(currency), std::string::npos) << currency << "\n" << levelOver;
}
