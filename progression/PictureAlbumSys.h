#pragma once
#include <string>

#include "foundation/state/SaveState_PictureAlbum.h"

// The albums over their saved records, found by album id and created on first look-up. Pieces won
// wait in amtToAdd until the book uses them one at a time.
class PictureAlbumSys {
public:
    static SaveState_PictureAlbum& GetAlbumSaveState(const std::string& id);
    static int GetPictureAlbumProgress(const std::string& id);
    static int GetPictureAlbumAmountToAdd(const std::string& id);
    // Pieces won in a game: wait on the album and count in the statistics.
    static void AddPictureAlbumLevel(const std::string& id, int amount);
    static void PictureAlbum_UseUpOneAmountToAdd(const std::string& id);
    static void SetPictureAlbumLevel(const std::string& id, int amount);
    // False when no album has the id.
    static bool IsAlbumComplete(const std::string& id);
    static int GetNumAlbumsCompleted();
    static int GetNumCompletedAlbums() { return GetNumAlbumsCompleted(); }
};
