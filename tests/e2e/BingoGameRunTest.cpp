/*
 * Plays one scripted game in the real binary on an empty data folder, then follows its winnings
 * through the local save, the printed island map, the backend store and the save held by that
 * backend. The amounts won aren't fixed in the test: they are read from the local save, and the
 * other places must agree with them. The store is opened only after the game has exited, and the
 * account is found through the device id the game wrote.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/CurrencyType.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "platform/services/backend/LocalServer.h"

#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

// A currency the seed doesn't list, or lists without an initial amount, counts as starting at 0.
int Initial(const nlohmann::json& seed, const std::string& code) {
    for (const auto& c : seed.value("currencies", nlohmann::json::array()))
        if (c.value("code", "") == code) return c.value("initial", 0);
    return 0;
}

}  // namespace

// A fresh device enters the game screen, switches auto-daub on in the settings overlay, plays the
// whole game, and Next takes it to the island quest with the prizes paid to the local backend.
TEST(BingoGameRun, AnAutoDaubGameFromAFreshDataFolderPaysTheLevelOversPrizes) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("tollymere-bingo-run-" + std::to_string(::getpid()));
    // A sibling of the data folder, so that the game still starts with no data folder at all.
    const std::filesystem::path scripts = data.string() + "-scripts";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(scripts);
    const std::string script = WriteScript(scripts, "game.txt",
                                           "wait 1\n"
                                           "click \"Settings\"\n"
                                           "wait 1\n"
                                           "click \"Auto Daub\"\n"
                                           "click \"Close\"\n"
                                           "wait 150\n"
                                           "expect \"Game Over\"\n"
                                           "click \"Next\"\n"
                                           "wait 2\n"
                                           "expect-scene scene_island_quest_3d\n"
                                           "dump\n");
    // Starting straight in the game scene skips the login and hub steps. The script's closing dump
    // supplies the output that the map counters are read from.
    const CommandResult run =
        RunTollymere("--data-dir " + data.string() + " run --script " + script + " --scene scene_bingo_gameplay");
    ASSERT_NE(run.out.find("steps passed"), std::string::npos) << run.out;

    SaveState_GameVars saved;
    ASSERT_TRUE(ReadSaveFile(data, saved));
    EXPECT_TRUE(saved.settings.autoDaub);
    EXPECT_EQ(saved.progress.numGamesPlayed, 1);
    EXPECT_EQ(saved.stats.games, 1);
    // Read from the save's own statistics, so the checks hold whatever the game happens to win.
    const int coinsWon = saved.stats.CO_won_normal;
    const int bingoTokensWon = saved.stats.BT_won_normal;
    const int islandWon = SavedBalance(saved, CurrencyType::IslandQuestTokens);
    const std::vector<int> counters = QuestMapCounters(run.out);
    ASSERT_FALSE(counters.empty()) << run.out;
    EXPECT_EQ(counters.front(), islandWon) << "the island map plays the level over's first line\n" << run.out;

    // The seed gives the balances a new account starts with, so a seed of 100 and a win of 20
    // would have to show as 120 in the store.
    const nlohmann::json seed = svc::backend::LoadSeedFile(eng::Application::contentPath() + "/backend/seed.json");
    const auto storePtr = OpenStore(data);
    // The reference is good only while storePtr lives, which is to the end of the test.
    svc::backend::LocalServer& store = *storePtr;
    ASSERT_EQ(store.AccountCount(), 1);
    const auto device = eng::Files::ReadText(data / "local-device" / "device-id");
    ASSERT_TRUE(device.has_value());
    // A login that finds no player becomes an empty name, which stops the test before any balance
    // is looked up.
    const std::string player =
        store.PlayerForLogin(svc::backend::LoginIdentityProvider::AndroidDevice, *device).value_or("");
    ASSERT_FALSE(player.empty());
    EXPECT_EQ(store.Balance(player, "CO"), Initial(seed, "CO") + coinsWon);
    EXPECT_EQ(store.Balance(player, "BT"), Initial(seed, "BT") + bingoTokensWon);
    EXPECT_EQ(store.Statistic(player, "daily_games_played"), 1);
    EXPECT_EQ(store.Statistic(player, "total_games_played"), 1);
    SaveState_GameVars remote;
    ASSERT_TRUE(remote.FromJson(store.PlayerData(player, "SaveState").value_or("")));
    EXPECT_EQ(SavedBalance(remote, CurrencyType::IslandQuestTokens), islandWon) << "saved remotely with the prize";

    // A failed ASSERT returns before this point and leaves both folders on disk; a failed EXPECT
    // still gets here.
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(scripts);
}
