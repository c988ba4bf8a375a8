/*
 * Feeds album JSON through the real parser and reader into a PictureAlbumDB, then checks which
 * albums survive and what the log says about the rest. Each hand-written case goes from Album to
 * Read to the database's getters, so the refusal rules are tested where content enters. The last
 * test turns to the shipped content and expects nothing to have been refused there.
 */
#include "progression/PictureAlbumDB.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

class PictureAlbumDBTest : public ProgressionTestWorld {
protected:
    static nlohmann::ordered_json Album(const std::string& id, int pages, int difficulty = 0) {
        // With pages 0 the array still has to be there: the "none" case wants an album with an
        // empty page list, not one lacking the key.
        nlohmann::ordered_json album = {{"uniqueID", id}, {"pages", nlohmann::ordered_json::array()}};
        for (int k = 0; k < pages; ++k) album["pages"].push_back({{"revealDifficulty", difficulty}});
        return album;
    }
    static PictureAlbumDB Read(const nlohmann::ordered_json& text) {
        PictureAlbumDB db;
        // Dumping and parsing again takes the test's JSON through the engine's own parser, as text
        // from a file would go.
        const auto tree = eng::json::Parse(text.dump());
        EXPECT_TRUE(tree.has_value());
        if (tree) eng::json::Read(*tree, db);
        return db;
    }
};

TEST_F(PictureAlbumDBTest, AlbumsThatCantBePlayedAreRefusedWithALogLine) {
    struct Case {
        const char* id;
        int pages, difficulty;
        bool kept;
        const char* why;  // the refusal's reason; "" for one that is kept
    };
    // Difficulty is an index into revealerDifficultyList, here {2, 3, 4}, so 2 is the last valid
    // one, and 3 and -1 fall just outside either end.
    const Case cases[] = {{"ten", 10, 2, true, ""},
                          {"nine", 9, 0, false, "9 pages, not 10"},
                          {"eleven", 11, 0, false, "11 pages, not 10"},
                          {"none", 0, 0, false, "0 pages, not 10"},
                          {"nogrid", 10, 3, false, "page 0 has difficulty 3, which names no grid"},
                          {"negative", 10, -1, false, "page 0 has difficulty -1, which names no grid"}};
    nlohmann::ordered_json text = {{"perNodeInventoryItem", "chest_small"},
                                   {"albums", nlohmann::ordered_json::array()},
                                   {"revealerDifficultyList", {2, 3, 4}}};
    for (const Case& c : cases) text["albums"].push_back(Album(c.id, c.pages, c.difficulty));
    const PictureAlbumDB db = Read(text);
    for (const Case& c : cases) {
        EXPECT_EQ(db.GetAlbum(c.id) != nullptr, c.kept) << c.id;
        // For the kept album why is empty, so this is the bare prefix and its absence shows that
        // no refusal of any kind was logged.
        const std::string line = "album '" + std::string(c.id) + "' refused: " + c.why;
        EXPECT_EQ(eng::Log::Contains(line), !c.kept) << c.id;
    }
    ASSERT_EQ(db.GetNumAlbums(), 1);
    // Difficulty 2 picks side 4, so a page has 4 x 4 = 16 reveals and ten pages have 160.
    EXPECT_EQ(db.GetAlbum(0)->GetTotalReveals(), 160);
    EXPECT_EQ(db.perNodeInventoryItem, "chest_small");
}

TEST_F(PictureAlbumDBTest, APagePrizeNamingNoItemIsRefused) {
    const PictureAlbumDB db = Read({{"perNodeInventoryItem", "no_such_chest"},
                                    {"albums", nlohmann::ordered_json::array({Album("a", 10)})},
                                    {"revealerDifficultyList", nlohmann::ordered_json::array({2})}});
    // A refused prize is blanked but the albums beside it are still loaded.
    EXPECT_EQ(db.perNodeInventoryItem, "");
    EXPECT_TRUE(eng::Log::Contains("page prize 'no_such_chest' refused: it names no item"));
    EXPECT_EQ(db.GetNumAlbums(), 1);
}

TEST_F(PictureAlbumDBTest, TheShippedAlbumsLoadWhole) {
    const PictureAlbumDB* db = PictureAlbumDB::Get();
    ASSERT_NE(db, nullptr);
    // A refused album is missing from GetAlbums, so the loop below could not notice it; the log
    // can.
    EXPECT_FALSE(eng::Log::Contains("PictureAlbumDB:"));
    EXPECT_FALSE(db->perNodeInventoryItem.empty());
    for (const auto& album : db->GetAlbums()) EXPECT_TRUE(db->ProblemWith(album).empty()) << album.uniqueID;
}

}  // namespace
