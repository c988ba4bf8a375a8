#pragma once
#include <string>

#include "platform/io/Json.h"

// One page of an album.
struct PictureAlbumDefNode {
    std::string fileName;
    std::string displayName;
    int revealDifficulty = 0;  // index into the database's revealerDifficultyList
    RECORD(PictureAlbumDefNode, fileName, displayName, revealDifficulty)

    std::string GetLoadableFileName() const;
    // Cover tiles of this page: the grid side of its difficulty, squared.
    int GetAmountOfReveals() const;
    std::string ToString() const { return std::to_string(revealDifficulty); }
};
