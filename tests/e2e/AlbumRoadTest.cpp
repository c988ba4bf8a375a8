#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "tests/e2e/DataFolderRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/RunData.h"

namespace {

class AlbumRoad : public DataFolderRun {
protected:
    static constexpr int kPiecesBefore = 6;
    AlbumRoad() : DataFolderRun("tollymere-albums-") {}
    nlohmann::json Save() {
        return nlohmann::json::parse(eng::Files::ReadText(data / "SaveGame" / "GameVars_1.txt").value_or("{}"), nullptr,
                                     false);
    }
    int Chests(const std::string& player) {
        int n = 0;
        for (const auto& item : OpenStore(data)->Inventory(player))
            if (item.ItemId == "chest_small") n += item.RemainingUses.value_or(1);
        return n;
    }
    // Where each page of the shipped first album ends, in pieces used from the album's start.
    static std::vector<int> PageEnds() {
        const auto db = nlohmann::json::parse(
            eng::Files::ReadText(eng::Application::contentPath() + "/defs/PictureAlbumDB.json").value_or("{}"), nullptr,
            false);
        std::vector<int> ends;
        int end = 0;
        for (const auto& page : db["albums"][0]["pages"]) {
            const int side = db["revealerDifficultyList"][page.value("revealDifficulty", 0)].get<int>();
            end += side * side;
            ends.push_back(end);
        }
        return ends;
    }
};

// Twelve games played and six pieces won stand in for the games before (the save, here and on the
// backend, says so); the player walks from the main hub to the albums, plays an album game from the
// book and back there uses the pieces waiting. Each page they complete is one chest on the local
// backend.
TEST_F(AlbumRoad, TheMainHubOpensTheAlbumsWhereAGamesPiecesAreUsed) {
    const std::string player = FirstStartWithSave([](nlohmann::json& save) {
        save["progress"]["numGamesPlayed"] = 12;
        save["settings"]["autoDaub"] = true;
        // The features of the first twelve games were opened (and announced) then.
        save["unlocks"]["unlockIDs"]["list"] = {"unlock_powerups", "unlock_scratchcards", "unlock_forest_quest",
                                                "unlock_creatures", "unlock_albums"};
        // Six pieces won before wait on the album, so there are pieces to use whatever this game wins.
        save["albumProgress"]["list"] = {{{"albumID", "album_first"}, {"progress", 0}, {"amtToAdd", kPiecesBefore}}};
    });
    ASSERT_FALSE(player.empty());

    const std::string game = Run(
        "game.txt",
        "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick \"OK\"\nwait 2\n"
        "click \"Picture Albums\"\nwait 2\nclick \"OK\"\nwait 6\nexpect-scene scene_album_quest\n"
        "expect \"0/115 Complete\"\nexpect \"Albums complete\"\nclick \"PLAY\"\nwait 5\n"
        "expect-scene scene_picture_album\nexpect \"Seaside\"\nexpect \"0.0% revealed\"\nexpect \"The Harbour: 0/4\"\n"
        "click \"Find pieces\"\nwait 4\nexpect-scene scene_prelevel_and_powerups\nclick \"TO PLAY\"\nwait 3\n"
        "expect \"Power-Ups\"\nclick \"Continue\"\nwait 5\n"
        "expect-scene scene_bingo_gameplay\nwait 150\nexpect \"Game Over\"\nclick \"Next\"\nwait 4\n"
        "expect-scene scene_picture_album\nexpect \"Use pieces\"\ndump\n");
    ASSERT_NE(game.find("steps passed"), std::string::npos) << game;
    auto save = Save();
    const auto& albums = save["albumProgress"]["list"];
    ASSERT_TRUE(albums.is_array() && !albums.empty()) << save.dump();
    const int pieces = albums[0].value("amtToAdd", 0);
    ASSERT_GE(pieces, kPiecesBefore) << "the album game's pieces join those waiting";
    ASSERT_EQ(albums[0].value("progress", -1), 0);
    const int chestsBefore = Chests(player);

    // Each page the pieces complete shows its story; the waits are long enough for every piece
    // and page turn before it (the story waits for its OK however long it takes).
    std::string use =
        "wait 3\nclick \"Continue\"\nwait 4\nexpect-scene scene_mainhub\nclick \"Picture Albums\"\n"
        "wait 6\nclick \"PLAY\"\nwait 5\nexpect-scene scene_picture_album\nexpect \"" +
        std::to_string(pieces) + "\"\nclick \"Use pieces\"\n";
    int pages = 0, from = 0;
    for (int end : PageEnds()) {
        if (end > pieces) break;
        use += "wait " + std::to_string(3 + (end - from)) + "\nexpect \"Picture revealed!\"\nclick \"OK\"\n";
        from = end;
        ++pages;
    }
    use +=
        "wait " + std::to_string(3 + (pieces - from)) + "\nexpect \"Find pieces\"\nexpect-not \"Use pieces\"\ndump\n";
    const std::string used = Run("use.txt", use);
    ASSERT_NE(used.find("steps passed"), std::string::npos) << used;

    save = Save();
    EXPECT_EQ(save["albumProgress"]["list"][0].value("progress", -1), pieces);
    EXPECT_EQ(save["albumProgress"]["list"][0].value("amtToAdd", -1), 0);
    EXPECT_EQ(Chests(player) - chestsBefore, pages) << "one chest per page completed";
}

}  // namespace
