/*
 * Plays a new player's way to the first daily prize in two scripted runs of the game, then reads
 * the save file and the local backend store to see that both tell the same story. The first run
 * only creates the account and the save; the second needs them to arrive at the main hub as a
 * returning player.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "economy/CurrencyType.h"
#include "platform/io/Files.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

// The prefix and the process id name the data folder, which keeps these runs apart from those of
// other fixtures.
class InventoryRun : public DataFolderRun {
protected:
    InventoryRun() : DataFolderRun("tollymere-inventory-") {}
};

// A new player reaches the main hub, opens the Bingo Box from its bar, starts the daily bonus and
// claims day 1's chest, then opens the chest and skips its cards; the backend and the save agree.
TEST_F(InventoryRun, TheHubsBingoBoxClaimsDayOneAndOpensItsChest) {
    const std::string first = Run("first.txt",
                                  "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n"
                                  "expect-scene scene_mainhub_first_time\n");
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    // Upgrade must come before Open, as it raises the prize size from 1/3 to 2/3 while the chest
    // is still closed. The last step checks that the opened chest has left the list.
    const std::string second =
        Run("second.txt",
            "wait 3\nclick \"Continue\"\nwait 3\nexpect-scene scene_mainhub\nwait 2\nclick \"OK\"\nwait 1\n"
            "click \"Bingo Box\"\nwait 4\nexpect-scene scene_bingo_box\nexpect \"Claim a prize every day\"\n"
            "click \"Start\"\nwait 1\nclick \"Claim\"\nwait 3\nexpect \"Prize Claimed\"\nclick \"OK\"\nwait 3\n"
            "expect \"Small Chest\"\nclick \"Open\"\nwait 4\nexpect-scene scene_open_consumable\n"
            "expect \"Prize Size 1/3\"\nclick \"Upgrade\"\nwait 4\nexpect \"Prize Size 2/3\"\nclick \"Open\"\nwait "
            "2\nclick \"Skip\"\nwait 3\nexpect \"Exit\"\n"
            "click \"Exit\"\nwait 4\nexpect-scene scene_bingo_box\nexpect-not \"Small Chest\"\n");
    ASSERT_NE(second.find("steps passed"), std::string::npos) << second;
    SaveState_GameVars saved;
    ASSERT_TRUE(ReadSaveFile(data, saved));
    // Claiming must have replaced the -1; which day was recorded is not checked.
    EXPECT_NE(saved.videoAdProgressiveReward.lastDayWatched, -1);
    // The backend knows the player by the device id the first run wrote, so the id leads to the
    // account.
    const auto device = eng::Files::ReadText(data / "local-device" / "device-id");
    ASSERT_TRUE(device.has_value());
    auto store = OpenStore(data);
    const std::string player =
        store->PlayerForLogin(svc::backend::LoginIdentityProvider::AndroidDevice, *device).value_or("");
    // Only agreement is checked, not amounts, so the test holds whatever the chest paid out.
    EXPECT_EQ(SavedBalance(saved, CurrencyType::Coins), store->Balance(player, "CO"));
    EXPECT_EQ(SavedBalance(saved, CurrencyType::BingoTokens), store->Balance(player, "BT"));
    // A used chest may be gone from the inventory or still be listed with 0 uses; both pass.
    for (const auto& item : store->Inventory(player))
        EXPECT_FALSE(item.ItemId == "chest_small" && item.RemainingUses.value_or(0) > 0) << "the chest was used";
}

}  // namespace
