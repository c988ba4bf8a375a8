#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/Files.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

class PhotosRoad : public DataFolderRun {
protected:
    PhotosRoad() : DataFolderRun("tollymere-photos-") {}
};

// The island tokens of four nodes passed stand in for the games before (the save, here and on the
// backend, says so): the first island spot is open. The player walks from the title screen to the
// photos, takes that spot's photo with a filter and saves it to the gallery.
TEST_F(PhotosRoad, TheMainHubOpensThePhotosWhereAnOpenSpotIsSavedToTheGallery) {
    const std::string player = FirstStartWithSave([](nlohmann::json& save) {
        save["progress"]["numGamesPlayed"] = 10;
        auto& currencies = save["currency"]["list"];
        bool found = false;
        for (auto& item : currencies)
            if (item.value("currencyType", -1) == 12) found = true, item["amt"] = 460;
        if (!found) currencies.push_back({{"currencyType", 12}, {"amt", 460}});
    });
    ASSERT_FALSE(player.empty());

    const std::string photos =
        Run("photos.txt",
            "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick \"OK\"\nwait 2\nclick \"Photos\"\n"
            "wait 2\nclick \"OK\"\nwait 4\nexpect-scene scene_view_photos\nexpect \"Sandy Cove\"\nexpect \"Locked\"\n"
            "click \"Sandy Cove\"\nwait 3\nexpect-scene scene_island_quest_map1\nexpect \"Filters\"\nclick \"Mono\"\n"
            "click \"Border 1\"\ndump\nclick \"Save\"\nwait 2\n"
            "expect \"Photo Saved OK\"\ndump\n");
    ASSERT_NE(photos.find("steps passed"), std::string::npos) << photos;
    EXPECT_NE(photos.find("Photo: Sandy Cove (Mono, border 1)"), std::string::npos) << "the photo says what it shows";
    EXPECT_TRUE(
        std::filesystem::is_regular_file(data / "local-device" / "Gallery" / "Tollymere" / "TollymereSelfie 1.png"));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(data / "CachedDownloads" / "Selfies" / "selfiedef_IslandQuest_1_4.jpg"));
}

}  // namespace
