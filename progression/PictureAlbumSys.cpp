/*
 * Keeps two counters per album in the save state: pieces won wait in amtToAdd until they are moved
 * into progress. Each operation on a single album finds its record through GetAlbumSaveState, so
 * even a plain read adds a zeroed record for an id not seen before. Completion is not stored: it
 * is worked out on demand by giving progress to the album's definition in the database.
 */
#include "progression/PictureAlbumSys.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "progression/PictureAlbumDB.h"

SaveState_PictureAlbum& PictureAlbumSys::GetAlbumSaveState(const std::string& id) {
    auto& records = GameVars::saveState.albumProgress.list;
    for (auto& r : records)
        if (r.albumID == id) return r;
    records.push_back(SaveState_PictureAlbum{id, 0, 0});
    return records.back();
}

int PictureAlbumSys::GetPictureAlbumProgress(const std::string& id) { return GetAlbumSaveState(id).progress; }

int PictureAlbumSys::GetPictureAlbumAmountToAdd(const std::string& id) { return GetAlbumSaveState(id).amtToAdd; }

void PictureAlbumSys::AddPictureAlbumLevel(const std::string& id, int amount) {
    // Winning 3 pieces raises amtToAdd and the album_tokens statistic by 3 but leaves progress
    // alone, so completion does not change yet.
    GetAlbumSaveState(id).amtToAdd += amount;
    GameVars::saveState.stats.album_tokens += amount;
}

void PictureAlbumSys::PictureAlbum_UseUpOneAmountToAdd(const std::string& id) {
    // Moves one piece from waiting to used, so the sum of both counters stays the same. The caller
    // must already know that a piece is waiting.
    SaveState_PictureAlbum& r = GetAlbumSaveState(id);
    r.progress += 1;
    r.amtToAdd -= 1;
}

void PictureAlbumSys::SetPictureAlbumLevel(const std::string& id, int amount) {
    SaveState_PictureAlbum& r = GetAlbumSaveState(id);
    // Sets progress outright and drops waiting pieces; the statistics are not touched.
    r.progress = amount;
    r.amtToAdd = 0;
}

bool PictureAlbumSys::IsAlbumComplete(const std::string& id) {
    const PictureAlbumDB* db = PictureAlbumDB::Get();
    const PictureAlbumDef* album = db ? db->GetAlbum(id) : nullptr;
    return album && album->IsAlbumComplete(GetPictureAlbumProgress(id));
}

int PictureAlbumSys::GetNumAlbumsCompleted() {
    const PictureAlbumDB* db = PictureAlbumDB::Get();
    if (!db) return 0;
    int n = 0;
    for (const auto& album : db->albums)
        if (album.IsAlbumComplete(GetPictureAlbumProgress(album.uniqueID))) ++n;
    return n;
}
