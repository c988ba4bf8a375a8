#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/io/Files.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

class StampsBadgesRun : public DataFolderRun {
protected:
    StampsBadgesRun() : DataFolderRun("tollymere-stamps-badges-") {}
};

// Five stamp units won stand in for the games before (the save, here and on the backend, says
// so); the player walks from the title screen to the badge wall, then to the inventory's stamp
// panel, adds the stamps and opens the stamp book.
TEST_F(StampsBadgesRun, TheHubLeadsToTheBadgeWallAndTheStampPanelFillsTheBook) {
    const std::string player = FirstStartWithSave([](nlohmann::json& save) {
        save["currency"]["list"].push_back({{"currencyType", 36}, {"amt", 5}});
    });
    ASSERT_FALSE(player.empty());

    const std::string road = Run(
        "road.txt",
        "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick \"OK\"\nwait 2\n"
        "click \"Badges\"\nwait 4\nexpect-scene scene_view_badges\nexpect \"ISLAND\"\nexpect \"Sandy Cove\"\n"
        "click \"Info\"\nwait 1\nexpect \"You reached Sandy Cove\"\nclick \"Close\"\nwait 1\nclick \"Home\"\nwait 4\n"
        "expect-scene scene_mainhub\nclick \"Bingo Box\"\nwait 4\nexpect-scene scene_bingo_box\nclick \"Collect\"\n"
        "wait 2\nexpect \"Common\"\nexpect \"0/10\"\nclick \"Add 5 stamps\"\nwait 2\nexpect-not \"Add 5\"\n"
        "click \"Stamp Book\"\nwait 4\nexpect-scene scene_view_stamps\nexpect \"Common\"\nexpect \"Rare\"\n"
        "expect \"Harbour Boat\"\nexpect \"Total Value:\"\n");
    ASSERT_NE(road.find("steps passed"), std::string::npos) << road;

    SaveState_GameVars saved;
    ASSERT_TRUE(ReadSaveFile(data, saved));
    EXPECT_EQ(saved.stamps.numStamps, 5);
    const auto& nums = saved.stampAwardCollection.typeNums;
    ASSERT_EQ(nums.size(), 3u);
    EXPECT_EQ(nums[0] + nums[1] + nums[2], 5);
    EXPECT_EQ(SavedBalance(saved, CurrencyType::StampCollection), 0);
    EXPECT_GT(saved.progress.stampCollectionValue, 0) << "the book worked out the value";
}

}  // namespace
