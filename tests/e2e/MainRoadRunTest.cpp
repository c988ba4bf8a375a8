#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "backend/SystemConsts.h"
#include "economy/CurrencyType.h"
#include "platform/io/Files.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

// A whole game with auto-daub on (a saved setting), to the level over's Next and on to the quest map.
const char* const kSwitchAutoDaubOn = "click \"Settings\"\nwait 1\nclick \"Auto Daub\"\nclick \"Close\"\n";
const char* const kPlayAGame =
    "wait 150\nexpect \"Game Over\"\nexpect \"Next\"\nclick \"Next\"\nwait 5\n"
    "expect-scene scene_island_quest_3d\n";

class MainRoadRun : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::filesystem::temp_directory_path() / ("tollymere-mainroad-" + std::to_string(::getpid()));
        scripts = data.parent_path() / (data.filename().string() + "-scripts");
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(scripts);
    }
    void TearDown() override {
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(scripts);
    }
    std::string Run(const std::string& name, const std::string& steps, const std::string& scene = "") {
        const std::string script = WriteScript(scripts, name, steps);
        const std::string sceneArg = scene.empty() ? "" : " --scene " + scene;
        return RunTollymere("--data-dir " + data.string() + " run --size 100x50" + sceneArg + " --script " + script)
            .out;
    }
    std::string Player() {
        const auto device = eng::Files::ReadText(data / "local-device" / "device-id");
        auto store = OpenStore(data);
        return device ? store->PlayerForLogin(svc::backend::LoginIdentityProvider::AndroidDevice, *device).value_or("")
                      : "";
    }
    // The save file mirrors the backend's balances of the server currencies the road spends and wins.
    void ExpectBalancesAgree(const SaveState_GameVars& saved, const std::string& player) {
        auto store = OpenStore(data);
        EXPECT_EQ(SavedBalance(saved, CurrencyType::BingoTokens), store->Balance(player, "BT"));
        EXPECT_EQ(SavedBalance(saved, CurrencyType::Coins), store->Balance(player, "CO"));
        EXPECT_EQ(store->Statistic(player, SystemConsts::playfabstat_total_games_played).value_or(-1),
                  saved.progress.numGamesPlayed);
    }

    std::filesystem::path data, scripts;
};

// A new player logs in, plays the free first game from the first-time hub, goes on to the quest
// map; a second game is paid on the pre-level screen; a third start is a returning player.
TEST_F(MainRoadRun, FirstGameThenAPaidGameThenAReturningPlayer) {
    const std::string first =
        Run("first.txt", std::string("wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n"
                                     "expect-scene scene_mainhub_first_time\nclick \"Play Bingo\"\nwait 8\n"
                                     "expect-scene scene_bingo_gameplay\nwait 1\n") +
                             kSwitchAutoDaubOn + kPlayAGame);
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    const std::string player = Player();
    ASSERT_FALSE(player.empty());
    SaveState_GameVars afterFirst;
    ASSERT_TRUE(ReadSaveFile(data, afterFirst));
    EXPECT_TRUE(afterFirst.progress.firstTimeHubBeenShown);
    EXPECT_EQ(afterFirst.progress.numGamesPlayed, 1);
    EXPECT_EQ(afterFirst.stats.BT_spent_normal, 0) << "the first game is free";
    EXPECT_TRUE(afterFirst.settings.autoDaub);
    ExpectBalancesAgree(afterFirst, player);
    const int tokens = SavedBalance(afterFirst, CurrencyType::BingoTokens);

    // The quest screens that lead to the pre-level screen come later: the script enters it.
    const std::string second = Run("second.txt",
                                   "wait 3\nexpect \"" + std::to_string(tokens) +
                                       "\"\nexpect \"10 TO PLAY\"\nclick \"TO PLAY\"\nwait 5\n"
                                       "expect-scene scene_bingo_gameplay\n" +
                                       kPlayAGame,
                                   SystemConsts::scene_prelevel_and_powerups);
    ASSERT_NE(second.find("steps passed"), std::string::npos) << second;
    SaveState_GameVars afterSecond;
    ASSERT_TRUE(ReadSaveFile(data, afterSecond));
    EXPECT_EQ(afterSecond.progress.numGamesPlayed, 2);
    EXPECT_EQ(afterSecond.stats.BT_spent_normal, 10);
    EXPECT_EQ(SavedBalance(afterSecond, CurrencyType::BingoTokens), tokens - 10 + afterSecond.stats.BT_won_normal -
                                                                      afterFirst.stats.BT_won_normal)
        << "the entry paid and the level over's bingo tokens won";
    ExpectBalancesAgree(afterSecond, player);

    const std::string third =
        Run("third.txt", "wait 3\nexpect-not \"Log In\"\nclick \"Continue\"\nwait 3\nexpect-scene scene_mainhub\n");
    ASSERT_NE(third.find("steps passed"), std::string::npos) << third;
    SaveState_GameVars afterThird;
    ASSERT_TRUE(ReadSaveFile(data, afterThird));
    EXPECT_EQ(afterThird.progress.numGamesPlayed, 2);
    EXPECT_EQ(SavedBalance(afterThird, CurrencyType::BingoTokens),
              SavedBalance(afterSecond, CurrencyType::BingoTokens));
    EXPECT_EQ(Player(), player);
    ExpectBalancesAgree(afterThird, player);
}

// Power-ups open after the third game (its level over says so in a story popup); on the next
// pre-level screen a standard draw is bought and the game receives the drawn power-up.
TEST_F(MainRoadRun, AfterThreeGamesADrawnPowerupGoesIntoTheGame) {
    const std::string first = Run("first.txt", std::string("wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\n"
                                                           "wait 3\nclick \"Play Bingo\"\nwait 9\n") +
                                                   kSwitchAutoDaubOn + kPlayAGame);
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    const std::string paid = "wait 3\nclick \"TO PLAY\"\nwait 5\nexpect-scene scene_bingo_gameplay\n";
    const std::string second = Run("second.txt", paid + kPlayAGame, SystemConsts::scene_prelevel_and_powerups);
    ASSERT_NE(second.find("steps passed"), std::string::npos) << second;
    const std::string third = Run("third.txt",
                                  paid + "wait 150\nexpect \"Power-Ups Unlocked\"\nclick \"OK\"\nwait 2\n"
                                         "click \"Next\"\nwait 5\nexpect-scene scene_island_quest_3d\n",
                                  SystemConsts::scene_prelevel_and_powerups);
    ASSERT_NE(third.find("steps passed"), std::string::npos) << third;
    SaveState_GameVars before;
    ASSERT_TRUE(ReadSaveFile(data, before));

    const std::string fourth =
        Run("fourth.txt",
            "wait 3\nclick \"TO PLAY\"\nwait 3\nexpect \"Power-Ups\"\n"
            "click PreLevelScreen/Powerups/Items/Powerup0/BuyStandard\nwait 2\nexpect \"Re-Try\"\n"
            "click \"Continue\"\nwait 5\nexpect-scene scene_bingo_gameplay\n" +
                std::string(kPlayAGame),
            SystemConsts::scene_prelevel_and_powerups);
    ASSERT_NE(fourth.find("steps passed"), std::string::npos) << fourth;
    SaveState_GameVars after;
    ASSERT_TRUE(ReadSaveFile(data, after));
    EXPECT_EQ(after.progress.numGamesPlayed, 4);
    EXPECT_EQ(after.stats.powerups_standard, before.stats.powerups_standard + 1);
    // pw_costStandard 10 x buy level 1 x one card x bet 1 x the island's multiplier 1.
    EXPECT_EQ(after.stats.CO_spent_on_powerups, before.stats.CO_spent_on_powerups + 10);
    EXPECT_EQ(SavedBalance(after, CurrencyType::Coins), SavedBalance(before, CurrencyType::Coins) - 10 +
                                                            after.stats.CO_won_normal - before.stats.CO_won_normal);
    ExpectBalancesAgree(after, Player());
}

// After the first game the level over's Next and the quest screen's Home reach the main hub, whose
// first-visit story comes once; the next start's Continue opens the main hub at once.
TEST_F(MainRoadRun, TheFirstGameLeadsHomeToTheMainHubAndAReturningPlayerStartsThere) {
    const std::string first =
        Run("first.txt", std::string("wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n"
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
    for (const char* name : {"avatar_placeholder", "bar_top", "bar_bottom", "spinner", "icon_soci", "btn_",
                             "mat_currency"})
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
