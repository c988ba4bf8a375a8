#include "progression/PictureAlbumDB.h"

#include "foundation/core/KXUtils.h"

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

const PictureAlbumDefNode& PictureAlbumDef::GetPage(int k) const {
    static const PictureAlbumDefNode kNone;
    if (k < 0 || k >= kNumPages) return kNone;
    return pages[static_cast<size_t>(k)];
}

int PictureAlbumDef::GetBaseRevealsForPageIndex(int k) const {
    int base = 0;
    for (int i = 0; i < k && i < kNumPages; ++i) base += GetPage(i).GetAmountOfReveals();
    return base;
}

int PictureAlbumDef::GetTotalRevealsNeededForPageIndex(int k) const {
    return GetBaseRevealsForPageIndex(k) + GetPage(k).GetAmountOfReveals();
}

int PictureAlbumDef::GetTotalReveals() const { return GetBaseRevealsForPageIndex(kNumPages); }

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

int PictureAlbumDB::Overall_GetAlbumFromCurrency(int a) const {
    int end = 0;
    for (int i = 0; i < GetNumAlbums(); ++i) {
        end += albums[static_cast<size_t>(i)].GetTotalReveals();
        if (a < end) return i;
    }
    return GetNumAlbums() - 1;
}

int PictureAlbumDB::Overall_GetPageFromCurrency(int albumIndex, int a) const {
    const PictureAlbumDef* album = GetAlbum(albumIndex);
    if (!album) return PictureAlbumDef::kNumPages - 1;
    int offset = 0;
    for (int i = 0; i < albumIndex; ++i) offset += albums[static_cast<size_t>(i)].GetTotalReveals();
    for (int k = 0; k < PictureAlbumDef::kNumPages; ++k)
        if (a < offset + album->GetTotalRevealsNeededForPageIndex(k)) return k;
    return PictureAlbumDef::kNumPages - 1;
}
