#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "backend/SystemConsts.h"
#include "platform/io/Files.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

class CreaturesRun : public DataFolderRun {
protected:
    CreaturesRun() : DataFolderRun("tollymere-creatures-") {}
};

// Ten games played and twelve food won stand in for the games before (the save, here and on the
// backend, says so); the player walks from the title screen to the creatures and feeds the food.
TEST_F(CreaturesRun, TheMainHubOpensTheCreaturesWhereWaitingFoodIsFed) {
    const std::string player = FirstStartWithSave([](nlohmann::json& save) {
        save["progress"]["numGamesPlayed"] = 10;
        save["creatures"]["creatures"]["list"] = nlohmann::json::array({{{"progress", 0}, {"amtToAdd", 12}}});
    });
    ASSERT_FALSE(player.empty());

    const std::string feed = Run(
        "feed.txt",
        "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick \"OK\"\nwait 2\nclick \"Creatures\"\n"
        "wait 2\nclick \"OK\"\n"
        "wait 3\nexpect-scene scene_creature_quest\nexpect \"Food waiting\"\nexpect \"12\"\nclick \"Feed\"\nwait 4\n"
        "expect \"Your creature grew!\"\nclick \"OK\"\nwait 2\nexpect \"18 more for next level.\"\n"
        "expect \"12 / 60\"\nclick \"Find food\"\nwait 4\nexpect-scene scene_prelevel_and_powerups\n");
    ASSERT_NE(feed.find("steps passed"), std::string::npos) << feed;

    auto store = OpenStore(data);
    int chests = 0;
    for (const auto& item : store->Inventory(player))
        if (item.ItemId == "chest_small") chests += item.RemainingUses.value_or(1);
    EXPECT_EQ(chests, 1) << "one prize for the one level reached";
}

}  // namespace
