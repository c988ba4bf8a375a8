#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/services/backend/Records.h"

// Items the player holds. Server items are the backend's item instances, kept as the last
// downloaded list; nothing edits that list by hand.
class InventorySys {
public:
    // None until the first inventory download.
    static std::optional<std::vector<svc::backend::ItemInstance>> inventoryCache;

    // Replaces the cache with the downloaded instances, in the order received.
    static void CacheInventoryResult(const std::vector<svc::backend::ItemInstance>& instances);
    static const svc::backend::ItemInstance* GetPlayfabItemFromInventoryCacheItemID(const std::string& itemID);
    static const svc::backend::ItemInstance* GetPlayfabItemFromInventoryCacheItemInstanceID(const std::string& id);
    static int GetNumCachedInventoryItems();
};
