/*
 * Works out which announcements are unread by comparing the global database's list with the viewed
 * ids in the save. The list is looked up afresh on each call and no state is kept here, so changes
 * to either side count at once.
 */
#include "progression/NewGameFeaturesSys.h"

#include <algorithm>

#include "foundation/core/DefLibrary.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"

namespace {
// A name that finds no asset is skipped, and without a global database the list is empty.
std::vector<const NewGameFeatureAsset*> Announcements() {
    std::vector<const NewGameFeatureAsset*> found;
    const GlobalDatabase* db = GlobalDatabase::Get();
    if (!db) return found;
    for (const auto& name : db->newGameFeatures)
        if (const auto* asset = DefLibrary<NewGameFeatureAsset>::Find(name)) found.push_back(asset);
    return found;
}

std::vector<std::string>& ViewedIDs() { return GameVars::saveState.newGameFeatures.viewedIDs; }

bool IsViewed(const std::string& id) {
    const auto& viewed = ViewedIDs();
    return std::find(viewed.begin(), viewed.end(), id) != viewed.end();
}
}  // namespace

std::vector<std::string> NewGameFeaturesSys::GetUnreadFeatures() {
    std::vector<std::string> unread;
    for (const auto* asset : Announcements())
        if (!IsViewed(asset->newFeatureInfo.id)) unread.push_back(asset->newFeatureInfo.id);
    return unread;
}

// Adding an id twice leaves one entry, so callers needn't check first.
void NewGameFeaturesSys::SetIDHasBeenViewed(const std::string& id) {
    if (!IsViewed(id)) ViewedIDs().push_back(id);
}

const NewGameFeatureAsset* NewGameFeaturesSys::GetAssetByID(const std::string& id) {
    for (const auto* asset : Announcements())
        if (asset->newFeatureInfo.id == id) return asset;
    return nullptr;
}

void NewGameFeaturesSys::RemoveOldIDs() {
    auto& viewed = ViewedIDs();
    // remove_if moves the kept ids to the front in their order, and erase cuts off the rest.
    viewed.erase(
        std::remove_if(viewed.begin(), viewed.end(), [](const std::string& id) { return GetAssetByID(id) == nullptr; }),
        viewed.end());
}

void NewGameFeaturesSys::ResetViewedIDs() { GameVars::saveState.newGameFeatures = SaveState_NewGameFeatures{}; }
