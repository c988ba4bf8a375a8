#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/InventoryItemDef.h"
#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"

// The entry point for granting and consuming items and for counting what the player holds: server
// items as the last downloaded list of backend instances, local items as ids in the save state.
class InventorySys {
public:
    using Done = std::function<void()>;
    using ConsumeSuccess = std::function<void(const svc::backend::ConsumeItemResult&)>;
    using ConsumeError = std::function<void(const svc::backend::Error&)>;

    // Absent until the first inventory download; each download replaces it.
    static std::optional<std::vector<svc::backend::ItemInstance>> inventoryCache;

    // A server item is granted through the backend, which then refreshes the cache before the
    // callback runs; a local item's id is appended amount times at once. reloadInventory is not
    // consulted. An id without definition grants nothing and calls back at once.
    static void AwardInventoryItems(const std::string& uniqueID, int amount, bool reloadInventory, Done callback);
    static void AwardInventoryItems(const InventoryItemDef& def, int amount, bool reloadInventory, Done callback);
    static void AwardInventoryItem(const InventoryItemDef& def, bool reloadInventory, Done callback);
    static void AwardInventoryItemID(const std::string& itemID, bool reloadInventory, Done callback);
    // Uses up one unit: a server item's first cached instance through the backend (the cache is not
    // changed), a local item's first saved occurrence at once (no callback).
    static void ConsumeInventoryItem(const std::string& uniqueID, ConsumeSuccess successCB, ConsumeError errorCB);
    // "GrantItems" without the retrying writer.
    static void GrantServerBundle(const std::string& uniqueID, bool reloadInventory, Done callback);
    static void CacheInventoryResult(const std::vector<svc::backend::ItemInstance>& instances);

    static const svc::backend::ItemInstance* GetPlayfabItemFromInventoryCacheItemID(const std::string& id);
    static const svc::backend::ItemInstance* GetPlayfabItemFromInventoryCacheItemInstanceID(const std::string& id);
    static int GetNumCachedInventoryItems();
    // Cached instances of class "consumable" whose catalog item carries the tag "chest".
    static std::vector<svc::backend::ItemInstance> GetCachedConsumableChestInventoryItems();
    static int GetNumCachedConsumableInventoryItemsIncludingStacked();
    // Saved local ids whose definition has the type.
    static int GetNumInventoryItemsOwnedByType(InventoryItemType type);
};
