/*
 * Translates between a running count of revealed pieces and the album and page it falls on. All of
 * it rests on a page's tile count, the squared grid side of its difficulty, which album totals and
 * page bases add up. Reading the content drops unplayable albums, so the lookups can count on full
 * albums with a grid on each page.
 */
#include "progression/PictureAlbumDB.h"

#include "economy/InventoryItemDB.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Log.h"

namespace {
std::string Loadable(const std::string& fileName) {
    return KXUtils::SearchReplace(fileName, "Assets/StreamingAssets/", "GameAssets/");
}
}  // namespace

std::string PictureAlbumTitle::GetLoadableFileName() const { return Loadable(fileName); }

std::string PictureAlbumDefNode::GetLoadableFileName() const { return Loadable(fileName); }

int PictureAlbumDefNode::GetAmountOfReveals() const {
    const PictureAlbumDB* db = PictureAlbumDB::Get();
    return db ? db->GetAmountOfReveals(revealDifficulty) : 0;
}

// An index outside the album gives one shared default page, so the returned reference stays valid.
const PictureAlbumDefNode& PictureAlbumDef::GetPage(int k) const {
    static const PictureAlbumDefNode kNone;
    if (k < 0 || k >= static_cast<int>(pages.size())) return kNone;
    return pages[static_cast<size_t>(k)];
}

// With pages of 4, 9 and 16 tiles, page 2 has a base of 13 and is complete at 29. A k of kNumPages
// sums the whole album.
int PictureAlbumDef::GetBaseRevealsForPageIndex(int k) const {
    int base = 0;
    for (int i = 0; i < k && i < kNumPages; ++i) base += GetPage(i).GetAmountOfReveals();
    return base;
}

int PictureAlbumDef::GetTotalRevealsNeededForPageIndex(int k) const {
    return GetBaseRevealsForPageIndex(k) + GetPage(k).GetAmountOfReveals();
}

int PictureAlbumDef::GetTotalReveals() const { return GetBaseRevealsForPageIndex(kNumPages); }

// Searches from the back for the last page whose base is reached. With bases 0, 4 and 13, progress
// 12 is on page 1 and 13 is already on page 2. Page 0 is the fallback and needs no test.
int PictureAlbumDef::GetHighestPageIndex(int progress) const {
    for (int k = kNumPages - 1; k >= 1; --k)
        if (progress >= GetBaseRevealsForPageIndex(k)) return k;
    return 0;
}

const PictureAlbumDef* PictureAlbumDB::GetAlbum(const std::string& id) const {
    for (const auto& album : albums)
        if (album.uniqueID == id) return &album;
    return nullptr;
}

const PictureAlbumDef* PictureAlbumDB::GetAlbum(int index) const {
    if (index < 0 || index >= GetNumAlbums()) return nullptr;
    return &albums[static_cast<size_t>(index)];
}

int PictureAlbumDB::GetAmountOfRevealsAxis(int difficulty) const {
    if (difficulty < 0 || difficulty >= static_cast<int>(revealerDifficultyList.size())) return 0;
    return revealerDifficultyList[static_cast<size_t>(difficulty)];
}

int PictureAlbumDB::GetAmountOfReveals(int difficulty) const {
    const int side = GetAmountOfRevealsAxis(difficulty);
    return side * side;
}

// Pieces count from 0. With albums of 100 and 150 pieces, piece 99 falls in album 0, and piece 100
// in album 1. An empty list gives -1, which GetAlbum answers with none.
int PictureAlbumDB::Overall_GetAlbumFromCurrency(int a) const {
    int end = 0;
    for (int i = 0; i < GetNumAlbums(); ++i) {
        end += albums[static_cast<size_t>(i)].GetTotalReveals();
        if (a < end) return i;
    }
    return GetNumAlbums() - 1;
}

// The count a still runs over all albums, so the totals of earlier albums are added to the page
// limits. If album 0 has 100 pieces and page 0 of album 1 has 4, piece 103 is on page 0 and piece
// 104 on page 1.
int PictureAlbumDB::Overall_GetPageFromCurrency(int albumIndex, int a) const {
    const PictureAlbumDef* album = GetAlbum(albumIndex);
    if (!album) return PictureAlbumDef::kNumPages - 1;
    int offset = 0;
    for (int i = 0; i < albumIndex; ++i) offset += albums[static_cast<size_t>(i)].GetTotalReveals();
    for (int k = 0; k < PictureAlbumDef::kNumPages; ++k)
        if (a < offset + album->GetTotalRevealsNeededForPageIndex(k)) return k;
    return PictureAlbumDef::kNumPages - 1;
}

// Looks up the grids in this object's own list, not through the database's Get, so it can run
// while this database is still being read.
std::string PictureAlbumDB::ProblemWith(const PictureAlbumDef& album) const {
    if (album.pages.size() != static_cast<size_t>(PictureAlbumDef::kNumPages))
        return std::to_string(album.pages.size()) + " pages, not " + std::to_string(PictureAlbumDef::kNumPages);
    for (size_t k = 0; k < album.pages.size(); ++k)
        if (GetAmountOfReveals(album.pages[k].revealDifficulty) <= 0)
            return "page " + std::to_string(k) + " has difficulty " + std::to_string(album.pages[k].revealDifficulty) +
                   ", which names no grid";
    return "";
}

void PictureAlbumDB::OnAfterRead() {
    std::erase_if(albums, [this](const PictureAlbumDef& album) {
        const std::string problem = ProblemWith(album);
        if (problem.empty()) return false;
        eng::Log::Error("PictureAlbumDB: album '" + album.uniqueID + "' refused: " + problem);
        return true;
    });
    const InventoryItemDB* items = InventoryItemDB::Get();
    // An empty id passes without a log line. A set id is also refused when there is no item
    // database to look it up in.
    if (!perNodeInventoryItem.empty() && (!items || !items->GetItemByUniqueID(perNodeInventoryItem))) {
        eng::Log::Error("PictureAlbumDB: page prize '" + perNodeInventoryItem + "' refused: it names no item");
        perNodeInventoryItem.clear();
    }
}
