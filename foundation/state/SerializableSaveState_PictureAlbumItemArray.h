/*
 * Makes a saved list of album records; one added by growth has zero progress.
 */
#pragma once
#include "foundation/state/SaveState_PictureAlbum.h"
#include "foundation/state/SerializableArray.h"

class SerializableSaveState_PictureAlbumItemArray : public SerializableRecordArray<SaveState_PictureAlbum> {
public:
    RECORD(SerializableSaveState_PictureAlbumItemArray, list)
};
