#pragma once
#include <string>
#include <vector>

#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"
#include "progression/PictureAlbumDef.h"

// The picture albums: content/defs/PictureAlbumDB.json.
class PictureAlbumDB : public DBBase<PictureAlbumDB> {
public:
    static constexpr const char* kTypeName = "PictureAlbumDB";

    std::string perNodeInventoryItem;  // inventory item id granted per page completed
    std::vector<PictureAlbumDef> albums;
    std::vector<int> revealerDifficultyList;  // grid side per difficulty
    RECORD(PictureAlbumDB, perNodeInventoryItem, albums, revealerDifficultyList)

    // None when no album has the id or the index lies outside the list.
    const PictureAlbumDef* GetAlbum(const std::string& id) const;
    const PictureAlbumDef* GetAlbum(int index) const;
    const PictureAlbumDef* Overall_GetAlbumDef(int index) const { return GetAlbum(index); }
    const std::vector<PictureAlbumDef>& GetAlbums() const { return albums; }
    int GetNumAlbums() const { return static_cast<int>(albums.size()); }
    // 0 for a difficulty outside the list.
    int GetAmountOfRevealsAxis(int difficulty) const;
    int GetAmountOfReveals(int difficulty) const;

    // Pieces counted over all albums in list order (simulated games): the album the a-th piece
    // falls in (the last album beyond them all), and the page of album i it falls on.
    int Overall_GetAlbumFromCurrency(int a) const;
    int Overall_GetPageFromCurrency(int albumIndex, int a) const;

    // Why an album can't be played (not ten pages, a page of no grid); empty when it can.
    std::string ProblemWith(const PictureAlbumDef& album) const;
    // Albums that can't be played and a page prize that names no item are refused, each with a
    // log line, so a bad content file can't give a page no tiles or pay nothing silently.
    void OnAfterRead();
};
