/*
 * Plays the game twice against one temporary data folder and reads the backend's store between and
 * after the runs. The first run creates an account, and the test then changes that account's save
 * state and coins directly in the store. The local save file still holds the old values at that
 * point, so the new ones can reach it in the second run only from the backend. Each step relies on
 * the files the step before it left behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "economy/CurrencyType.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "platform/services/backend/LocalServer.h"

#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

// Two runs one after the other on one data folder are one device: one account, whose save state
// and balances the second run gets back from the backend.
TEST(PersistenceRun, TwoRunsOnOneDataFolderShareTheAccountItsSaveStateAndBalances) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("tollymere-persistence-" + std::to_string(::getpid()));
    // A process id can be used again, so a folder left by an earlier process is cleared first.
    // With an old account in it the first start would offer Continue, and the script expects it
    // not to.
    std::filesystem::remove_all(data);
    const std::filesystem::path save = data / "SaveGame" / "GameVars_1.txt";

    // A first run offers Log In only; logging in makes the account, Continue reaches the first hub.
    const std::string firstScript =
        WriteScript(data.parent_path() / (data.filename().string() + "-scripts"), "first.txt",
                    "wait 3\nexpect-not \"Continue\"\nclick \"Log In\"\nwait 3\n"
                    "click \"Continue\"\nwait 3\nexpect-scene scene_mainhub_first_time\n");
    const std::string first = RunTollymere("--data-dir " + data.string() + " run --script " + firstScript).out;
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    const auto device = eng::Files::ReadText(data / "local-device" / "device-id");
    ASSERT_TRUE(device.has_value());

    std::string player;
    {
        // The braces close the store before the second run starts, so the test's edits are
        // finished and the game opens the database after them.
        auto store = OpenStore(data);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->AccountCount(), 1);
        player = store->PlayerForLogin(svc::backend::LoginIdentityProvider::AndroidDevice, *device).value_or("");
        ASSERT_FALSE(player.empty());
        auto saved = store->PlayerData(player, "SaveState");
        ASSERT_TRUE(saved.has_value()) << "the first run saved to the backend";
        // Progress and a balance that only the backend knows of.
        SaveState_GameVars state;
        ASSERT_TRUE(state.FromJson(*saved));
        state.progress.numGamesPlayed = 7;
        store->SetPlayerData(player, "SaveState", state.ToJson(), svc::backend::UserDataPermission::Public);
        store->SetBalance(player, "CO", 1234);
    }
    SaveState_GameVars local;
    ASSERT_TRUE(local.FromJson(eng::Files::ReadText(save).value_or("")));
    // The local file must still differ from the store, 0 games against 7 and 1000 coins against
    // 1234. If they were equal here, the checks after the second run would prove nothing.
    EXPECT_EQ(local.progress.numGamesPlayed, 0);
    EXPECT_EQ(SavedBalance(local, CurrencyType::Coins), 1000) << "the first run mirrored the new account's balance";

    // A second start offers Continue at once.
    const std::string secondScript =
        WriteScript(data.parent_path() / (data.filename().string() + "-scripts"), "second.txt",
                    "wait 3\nexpect-not \"Log In\"\nclick \"Continue\"\nwait 3\n");
    const std::string second = RunTollymere("--data-dir " + data.string() + " run --script " + secondScript).out;
    ASSERT_NE(second.find("steps passed"), std::string::npos) << second;
    SaveState_GameVars after;
    ASSERT_TRUE(after.FromJson(eng::Files::ReadText(save).value_or("")));
    EXPECT_EQ(after.progress.numGamesPlayed, 7);
    EXPECT_EQ(SavedBalance(after, CurrencyType::Coins), 1234);
    {
        auto store = OpenStore(data);
        EXPECT_EQ(store->AccountCount(), 1);
        // The same device id must still lead to the same player, and the count of one shows that
        // the second start made no further account.
        EXPECT_EQ(store->PlayerForLogin(svc::backend::LoginIdentityProvider::AndroidDevice, *device), player);
    }
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(data.parent_path() / (data.filename().string() + "-scripts"));
}
