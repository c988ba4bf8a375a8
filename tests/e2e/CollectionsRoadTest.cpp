#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CurrencyType.h"
#include "foundation/state/SaveState_GameVars.h"
#include "progression/CreaturesDB.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/GameRunState.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

// A returning player's way to the main hub, past whatever its first visits show.
const std::string kToTheHub = "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick-while \"OK\"\n";
// A whole auto-daub game to its level over, past the popups it raises, and its Next.
const std::string kWholeGame = "wait 150\nclick-while \"OK\"\nexpect \"Game Over\"\nclick \"Next\"\nwait 8\n";
// From the pre-level screen into a paid game of the given cards.
std::string PaidGame(const std::string& cards) {
    return "expect-scene scene_prelevel_and_powerups\nclick \"" + cards +
           "\"\nclick \"TO PLAY\"\nwait 3\nclick-while \"Continue\"\nwait 3\nexpect-scene scene_bingo_gameplay\n";
}
// The hub's island map, past its popups.
const std::string kToTheMap =
    "click \"Island Quest\"\nwait 3\nclick-while \"OK\"\nwait 6\nexpect-scene scene_island_quest_3d\n";
// One paid game from the hub's island map, back to the map.
const std::string kGameFromTheMap =
    kToTheMap + "click \"Play\"\nwait 3\n" + PaidGame("1 Card") + kWholeGame + "expect-scene scene_island_quest_3d\n";
// The creatures from the hub, past the first visit's story.
const std::string kToTheCreatures =
    "click \"Creatures\"\nwait 2\nclick-while \"OK\"\nwait 3\nexpect-scene scene_creature_quest\n";
// The first creature's card opened, its find-food game on four cards, back to the creatures where
// the card opens by itself over the food won, and the food fed; the screen is printed at the
// level-up story, if any, before it is closed.
const std::string kFindFoodAndFeed = "click \"Open\"\nwait 2\nclick \"Find food\"\nwait 4\n" + PaidGame("4 Cards") +
                                     kWholeGame +
                                     "expect-scene scene_creature_quest\nexpect \"Food waiting\"\nexpect \"Feed\"\n"
                                     "click \"Feed\"\nwait 6\ndump\nclick-while \"OK\"\nwait 1\nexpect \"Find food\"\n";

class CollectionsRoad : public DataFolderRun {
protected:
    CollectionsRoad() : DataFolderRun("tollymere-collections-") {}
    // Runs a script with bingo tokens topped up on the backend first, as an operator would, so that
    // the road is never short of them; answers its output, empty when a step failed.
    std::string Passes(const std::string& name, const std::string& steps) {
        OpenStore(data)->SetBalance(Player(), "BT", 100);
        const std::string out = Run(name, steps);
        const bool passed = out.find("steps passed") != std::string::npos;
        EXPECT_TRUE(passed) << name << ":\n" << out;
        return passed ? out : "";
    }
    // Island-map games, one a run, until the save has played games in all.
    int PlayIslandGamesUntil(int games) {
        int played = Saved().progress.numGamesPlayed;
        while (played < games) {
            if (Passes("island.txt", kToTheHub + kGameFromTheMap).empty()) break;
            const int now = Saved().progress.numGamesPlayed;
            if (now != played + 1) {
                ADD_FAILURE() << "an island game counted " << now - played << " games";
                break;
            }
            played = now;
        }
        return played;
    }
    // The creature levels after the first that the first creature's progress has reached.
    static int LevelsReached(int progress) {
        ResetGameRunState();
        const CreaturesDB* db = CreaturesDB::Get();
        int levels = 0;
        for (int level = 1; db && level < db->GetNumUpgradeLevels(); ++level)
            if (const CreatureLevelDef* def = db->GetDef(level); def && progress >= def->levelAmount) ++levels;
        return levels;
    }
};

// A new player logs in and plays the free first game, then island-map games until the creatures
// and the albums open; from the main hub it grows a creature with the food its card's games win,
// reveals album pages with the pieces its book's game wins and saves a photo; it sees its badges
// and fills the stamp book. The creature levels and album pages reached are the prizes on the
// local backend.
TEST_F(CollectionsRoad, FromAFreshStartTheIslandGamesOpenTheCollectionsAndEachIsPlayed) {
    const std::string first = Run("first.txt",
                                  "wait 3\nclick \"Log In\"\nwait 3\nclick \"Continue\"\nwait 3\n"
                                  "expect-scene scene_mainhub_first_time\nclick \"Play Bingo\"\nwait 8\n"
                                  "expect-scene scene_bingo_gameplay\nwait 1\n"
                                  "click \"Settings\"\nwait 1\nclick \"Auto Daub\"\nclick \"Close\"\n" +
                                      kWholeGame + "expect-scene scene_island_quest_3d\n");
    ASSERT_NE(first.find("steps passed"), std::string::npos) << first;
    ASSERT_FALSE(Player().empty());
    ASSERT_EQ(Saved().progress.numGamesPlayed, 1);

    // The creatures open at ten games played, the albums at twelve.
    ASSERT_EQ(PlayIslandGamesUntil(10), 10);
    ASSERT_FALSE(Passes("ten.txt", kToTheHub + "expect \"Picture Albums\"\nexpect \"Play 2 more games to unlock\"\n" +
                                       kToTheCreatures + "expect \"Open\"\n")
                     .empty());
    ASSERT_EQ(PlayIslandGamesUntil(12), 12);
    ASSERT_FALSE(Passes("twelve.txt", kToTheHub +
                                          "expect-not \"Play 0 more games\"\nexpect-not \"Play 1 more game\"\n" +
                                          "expect-not \"Play 2 more games\"\n")
                     .empty());

    // Home from the map to the creatures; their games until the first creature reaches a level.
    const int chestsBefore = Owned("chest_small");
    ASSERT_FALSE(
        Passes("creatures.txt", kToTheHub + kToTheMap +
                                    "click \"Home\"\nwait 4\nexpect-scene scene_mainhub\nclick-while \"OK\"\n" +
                                    kToTheCreatures + kFindFoodAndFeed)
            .empty());
    int progress = Saved().creatures.creatures.list.at(0).progress;
    EXPECT_GT(progress, 0) << "the card's game won food and it was fed";
    for (int game = 0; game < 6 && LevelsReached(progress) == 0; ++game) {
        const std::string out = Passes("feed.txt", kToTheHub + kToTheCreatures + kFindFoodAndFeed);
        if (out.empty()) break;
        const int now = Saved().creatures.creatures.list.at(0).progress;
        if (LevelsReached(now) > 0) { EXPECT_NE(out.find("Your creature grew!"), std::string::npos) << out; }
        progress = now;
    }
    const SaveState_GameVars saved = Saved();
    EXPECT_EQ(saved.creatures.creatures.list.at(0).amtToAdd, 0) << "all the food won was fed";
    ASSERT_GT(LevelsReached(progress), 0);
    EXPECT_EQ(Owned("chest_small") - chestsBefore, LevelsReached(progress)) << "one prize per creature level reached";

    // The albums: the book's own game on four cards, back to the book with its pieces, which are
    // used; each page they complete shows its story and is one chest.
    ASSERT_FALSE(Passes("albums.txt", kToTheHub +
                                          "click \"Picture Albums\"\nwait 2\nclick-while \"OK\"\nwait 6\n"
                                          "expect-scene scene_album_quest\nclick \"PLAY\"\nwait 5\n"
                                          "expect-scene scene_picture_album\nclick \"Find pieces\"\nwait 4\n" +
                                          PaidGame("4 Cards") + kWholeGame +
                                          "expect-scene scene_picture_album\nexpect \"Use pieces\"\n")
                     .empty());
    const SaveState_GameVars won = Saved();
    ASSERT_FALSE(won.albumProgress.list.empty());
    const int pieces = won.albumProgress.list[0].amtToAdd;
    ASSERT_GT(pieces, 0) << "the album game won pieces";
    const int chestsBeforeAlbums = Owned("chest_small");
    std::string use = kToTheHub +
                      "click \"Picture Albums\"\nwait 6\nclick \"PLAY\"\nwait 5\nexpect-scene scene_picture_album\n"
                      "click \"Use pieces\"\n";
    int pages = 0;
    use += AlbumUsePiecesSteps(pieces, pages);
    ASSERT_FALSE(Passes("use.txt", use).empty());
    const SaveState_GameVars used = Saved();
    EXPECT_EQ(used.albumProgress.list[0].progress, pieces);
    EXPECT_EQ(used.albumProgress.list[0].amtToAdd, 0);
    EXPECT_EQ(Owned("chest_small") - chestsBeforeAlbums, pages) << "one prize per album page completed";

    // The first island spot opens at the map's fourth node, hundreds of games away: the tokens saved
    // stand in for those games. The spot's photo is saved to the gallery.
    ASSERT_TRUE(EditSave([](nlohmann::json& save) { SetSavedAmount(save, 12, 460); }));
    ASSERT_FALSE(Passes("photos.txt", kToTheHub +
                                          "click \"Photos\"\nwait 2\nclick-while \"OK\"\nwait 4\n"
                                          "expect-scene scene_view_photos\nclick \"Sandy Cove\"\nwait 3\n"
                                          "expect \"Filters\"\nclick \"Save\"\nwait 2\nexpect \"Photo Saved OK\"\n")
                     .empty());
    EXPECT_TRUE(
        std::filesystem::is_regular_file(data / "local-device" / "Gallery" / "Tollymere" / "TollymereSelfie 1.png"));

    // The badge wall, then the inventory's stamp panel; stamps come from chests by chance, so five
    // saved stand in for the chests that would bring them. They are added and the book opened.
    ASSERT_TRUE(EditSave([](nlohmann::json& save) { SetSavedAmount(save, 36, 5); }));
    ASSERT_FALSE(Passes("stamps.txt",
                        kToTheHub +
                            "click \"Badges\"\nwait 4\nexpect-scene scene_view_badges\nexpect \"ISLAND\"\n"
                            "expect \"Sandy Cove\"\nclick \"Home\"\nwait 4\nexpect-scene scene_mainhub\n"
                            "click \"Bingo Box\"\nwait 4\nexpect-scene scene_bingo_box\nclick \"Collect\"\nwait 2\n"
                            "expect \"0/10\"\nclick \"Add 5 stamps\"\nwait 2\nexpect-not \"Add 5\"\n"
                            "click \"Stamp Book\"\nwait 4\nexpect-scene scene_view_stamps\nexpect \"Total Value:\"\n")
                     .empty());
    const SaveState_GameVars stamped = Saved();
    EXPECT_EQ(stamped.stamps.numStamps, 5);
    ASSERT_EQ(stamped.stampAwardCollection.typeNums.size(), 3u);
    EXPECT_EQ(stamped.stampAwardCollection.typeNums[0] + stamped.stampAwardCollection.typeNums[1] +
                  stamped.stampAwardCollection.typeNums[2],
              5);
    EXPECT_EQ(SavedBalance(stamped, CurrencyType::StampCollection), 0);
}

}  // namespace
