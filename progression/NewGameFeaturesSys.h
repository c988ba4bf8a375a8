#pragma once
#include <string>
#include <vector>

#include "progression/NewGameFeatureAsset.h"

// Which new-feature announcements the player has seen. Nothing here saves.
class NewGameFeaturesSys {
public:
    // Ids of the global database's announcements not viewed yet, in list order.
    static std::vector<std::string> GetUnreadFeatures();
    static void SetIDHasBeenViewed(const std::string& id);
    // The first announcement with the id; none when there is none.
    static const NewGameFeatureAsset* GetAssetByID(const std::string& id);
    // Forgets viewed ids whose announcement is gone.
    static void RemoveOldIDs();
    static void ResetViewedIDs();
};
