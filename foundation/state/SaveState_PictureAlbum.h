/*
 * Keeps two numbers under one album id, both zero at first.
 */
#pragma once
#include <string>

#include "platform/io/Json.h"

struct SaveState_PictureAlbum {
    std::string albumID;
    int progress = 0;
    int amtToAdd = 0;
    RECORD(SaveState_PictureAlbum, albumID, progress, amtToAdd)
};
