#pragma once
#include <string>

#include "platform/io/Json.h"

// An album's cover: its picture file and the album's display name.
struct PictureAlbumTitle {
    std::string fileName;
    std::string displayName;
    RECORD(PictureAlbumTitle, fileName, displayName)

    // The picture's path in the app's read-only asset folder.
    std::string GetLoadableFileName() const;
};
