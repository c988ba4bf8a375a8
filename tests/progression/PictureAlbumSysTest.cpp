/*
 * Checks the arithmetic that turns a number of revealed pieces into a page or an album, and the
 * saved progress that PictureAlbumSys keeps on top of it. Each test provides its own grid sides
 * and albums first, since both the album definitions and the static system calls look them up in
 * the current database. A page's difficulty picks a side from that list, and the side squared is
 * the page's piece count.
 */
#include <gtest/gtest.h>

#include "foundation/state/SaveState_GameVars.h"
#include "progression/PictureAlbumSys.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

PictureAlbumDef Album(const std::string& id, std::array<int, 10> difficulties) {
    PictureAlbumDef album;
    album.uniqueID = id;
    for (size_t k = 0; k < 10; ++k) album.pages[k].revealDifficulty = difficulties[k];
    return album;
}

class PictureAlbumSysTest : public ProgressionTestWorld {
protected:
    // Sets the fields directly, without the JSON reading. Call it before any lookup, as the tests
    // fetch the database through Get.
    void Provide(std::vector<int> sides, std::vector<PictureAlbumDef> albums) {
        PictureAlbumDB db;
        db.revealerDifficultyList = std::move(sides);
        db.albums = std::move(albums);
        PictureAlbumDB::Provide(db);
    }
};

}  // namespace

TEST_F(PictureAlbumSysTest, RevealsPerPageAndTheOpenPage) {
    Provide({2, 3, 4}, {Album("a", {0, 0, 1, 1, 1, 2, 2, 2, 2, 2})});
    const PictureAlbumDef& album = *PictureAlbumDB::Get()->GetAlbum("a");
    const int r[10] = {4, 4, 9, 9, 9, 16, 16, 16, 16, 16};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(album.GetPage(k).GetAmountOfReveals(), r[k]) << k;
    EXPECT_EQ(album.GetTotalReveals(), 115);
    // The base is what the earlier pages take, 4 + 4 = 8; adding page 2's own 9 gives the 17
    // below.
    EXPECT_EQ(album.GetBaseRevealsForPageIndex(2), 8);
    EXPECT_EQ(album.GetTotalRevealsNeededForPageIndex(2), 17);
    // A page opens as soon as the pieces equal its base: 8 opens page 2, 7 is still page 1. A full
    // album stays on page 9, not one past it.
    EXPECT_EQ(album.GetHighestPageIndex(8), 2);
    EXPECT_EQ(album.GetHighestPageIndex(7), 1);
    EXPECT_EQ(album.GetHighestPageIndex(0), 0);
    EXPECT_EQ(album.GetHighestPageIndex(115), 9);

    EXPECT_FALSE(PictureAlbumSys::IsAlbumComplete("a"));
    PictureAlbumSys::SetPictureAlbumLevel("a", 115);
    EXPECT_TRUE(PictureAlbumSys::IsAlbumComplete("a"));
    EXPECT_FALSE(PictureAlbumSys::IsAlbumComplete("nope"));
}

TEST_F(PictureAlbumSysTest, PiecesWaitOnTheAlbumUntilUsed) {
    Provide({2, 3, 4}, {Album("a", {0, 0, 1, 1, 1, 2, 2, 2, 2, 2}), Album("b", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0})});
    // Added pieces are only pending: 3 + 2 makes 5 to add while progress stays put, and the token
    // statistic rises by the same 5. Using one up moves it from pending to progress, leaving 1 and
    // 4.
    PictureAlbumSys::AddPictureAlbumLevel("b", 3);
    PictureAlbumSys::AddPictureAlbumLevel("b", 2);
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumAmountToAdd("b"), 5);
    EXPECT_EQ(GameVars::saveState.stats.album_tokens, 5);
    ASSERT_EQ(GameVars::saveState.albumProgress.Count(), 1);
    PictureAlbumSys::PictureAlbum_UseUpOneAmountToAdd("b");
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumProgress("b"), 1);
    EXPECT_EQ(PictureAlbumSys::GetPictureAlbumAmountToAdd("b"), 4);

    // Ten pages of side 2 take 10 x 4 = 40 pieces, so this completes the album exactly.
    PictureAlbumSys::SetPictureAlbumLevel("b", 40);
    EXPECT_EQ(PictureAlbumSys::GetNumAlbumsCompleted(), 1);
    EXPECT_EQ(GameVars::saveState.albumProgress.Count(), 2);  // counting looked every album up
}

TEST_F(PictureAlbumSysTest, PiecesOverAllAlbums) {
    // Sides 0, 2, 3, 4, 5: totals 100 (4 x 16 + 4 x 9), 120 (4 x 25 + 5 x 4), 80 (5 x 16).
    Provide({0, 2, 3, 4, 5}, {Album("a", {3, 3, 3, 3, 2, 2, 2, 2, 0, 0}), Album("b", {4, 4, 4, 4, 1, 1, 1, 1, 1, 0}),
                              Album("c", {3, 3, 3, 3, 3, 0, 0, 0, 0, 0})});
    const PictureAlbumDB& db = *PictureAlbumDB::Get();
    // Albums follow one another on a single scale: a covers 0 to 99, b 100 to 219, c 220 to 299. A
    // total beyond the end stays on the last album.
    EXPECT_EQ(db.Overall_GetAlbumFromCurrency(99), 0);
    EXPECT_EQ(db.Overall_GetAlbumFromCurrency(150), 1);
    EXPECT_EQ(db.Overall_GetAlbumFromCurrency(400), 2);
    EXPECT_EQ(db.Overall_GetPageFromCurrency(1, 150), 2);  // the 51st piece of album 1
    EXPECT_EQ(db.Overall_GetPageFromCurrency(1, 100), 0);
    // 400 is 180 pieces into c, which holds 80, so the last page is answered even though pages 5
    // to 9 have no pieces.
    EXPECT_EQ(db.Overall_GetPageFromCurrency(2, 400), 9);
}
