/*
 * Routes each grant or use of an item by its definition: server items go through backend calls,
 * local items change the saved id list directly. Lookups and chest counts read the inventory
 * cache, which CacheInventoryResult replaces as a whole, while counts by type read the saved list.
 * The two stores are never merged here, so a count covers one or the other.
 */
#include "economy/InventorySys.h"

#include <algorithm>

#include "backend/KXPlayFabWriteResult.h"
#include "economy/CatalogSys.h"
#include "backend/GrantItemsServerParams.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "economy/InventoryItemDB.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "platform/services/backend/Records.h"

std::optional<std::vector<svc::backend::ItemInstance>> InventorySys::inventoryCache;

namespace {
const ResetRegistry::Keep kept{"InventorySys", InventorySys::inventoryCache};

// Null both when the database is not available and when the id is unknown; callers treat the two
// alike.
const InventoryItemDef* Def(const std::string& id) {
    const InventoryItemDB* db = InventoryItemDB::Get();
    return db ? db->GetItemByUniqueID(id) : nullptr;
}

bool IsChest(const svc::backend::ItemInstance& instance) {
    if (instance.ItemClass != "consumable") return false;
    // Tags live on the catalog item, not on the instance, so an instance whose item is missing
    // from the catalog does not count as a chest.
    const svc::backend::CatalogItem* item = CatalogSys::GetCatalogItem(instance.ItemId);
    return item && std::find(item->Tags.begin(), item->Tags.end(), "chest") != item->Tags.end();
}

}  // namespace

void InventorySys::AwardInventoryItems(const std::string& uniqueID, int amount, bool reloadInventory, Done callback) {
    const InventoryItemDef* def = Def(uniqueID);
    if (!def) {
        eng::Log::Error("AwardInventoryItems: no inventory item '" + uniqueID + "'; nothing awarded");
        if (callback) callback();
        return;
    }
    AwardInventoryItems(*def, amount, reloadInventory, std::move(callback));
}

void InventorySys::AwardInventoryItems(const InventoryItemDef& def, int amount, bool, Done callback) {
    if (def.isServerItem) {
        // The write result is dropped: the callback means the attempt has ended, not that the
        // items were granted.
        PlayFabHelper::StartAwardItems(def.uniqueIDString, amount, [callback](const KXPlayFabWriteResult&) {
            if (callback) callback();
        });
        return;
    }
    auto& ids = GameVars::saveState.inventoryItems.list;
    // Each unit is its own entry, with no stored count: an amount of 3 appends the id three times.
    // Zero or a negative amount appends nothing, and the callback still runs.
    for (int i = 0; i < amount; ++i) ids.push_back(def.uniqueIDString);
    if (callback) callback();
}

void InventorySys::AwardInventoryItem(const InventoryItemDef& def, bool reloadInventory, Done callback) {
    AwardInventoryItems(def, 1, reloadInventory, std::move(callback));
}

void InventorySys::AwardInventoryItemID(const std::string& itemID, bool reloadInventory, Done callback) {
    AwardInventoryItems(itemID, 1, reloadInventory, std::move(callback));
}

void InventorySys::ConsumeInventoryItem(const std::string& uniqueID, ConsumeSuccess successCB, ConsumeError errorCB) {
    const InventoryItemDef* def = Def(uniqueID);
    if (!def) {
        // No backend error exists at this point, so a default-constructed one is passed; the same
        // goes for an item with no cached instance.
        if (errorCB) errorCB(svc::backend::Error{});
        return;
    }
    if (def->isServerItem) {
        const svc::backend::ItemInstance* instance = GetPlayfabItemFromInventoryCacheItemID(uniqueID);
        if (!instance) {
            if (errorCB) errorCB(svc::backend::Error{});
            return;
        }
        // The backend consumes a particular instance, so the instance id is sent rather than the
        // catalog id used for the lookup.
        PlayFabHelper::ConsumeItem(instance->ItemInstanceId, std::move(successCB), std::move(errorCB));
        return;
    }
    auto& ids = GameVars::saveState.inventoryItems.list;
    auto it = std::find(ids.begin(), ids.end(), uniqueID);
    // Removes a single unit: using a from the list a, b, a leaves b, a. An id that is not in the
    // list changes nothing.
    if (it != ids.end()) ids.erase(it);
}

void InventorySys::GrantServerBundle(const std::string& uniqueID, bool reloadInventory, Done callback) {
    // Holds the callback by value because the backend replies after this method has returned. It
    // runs on success and on failure alike, so the caller is not left waiting after an error
    // reply.
    auto done = [callback] {
        if (callback) callback();
    };
    PlayFabHelper::ExecuteCloudScript(
        SystemConsts::playfabcloudscript_GrantItems, GrantItemsServerParams::Repeated(uniqueID, 1),
        [reloadInventory, done](const svc::backend::ExecuteCloudScriptResult&) {
            // With a reload, the callback waits for the download to end, even if that fails;
            // without one it runs straight after the grant.
            if (!reloadInventory) return done();
            PlayFabHelper::DownloadUserInventoryAfterAction(
                [done](const svc::backend::GetUserInventoryResult&) { done(); },
                [done](const svc::backend::Error&) { done(); });
        },
        [done](const svc::backend::Error&) { done(); });
}

void InventorySys::CacheInventoryResult(const std::vector<svc::backend::ItemInstance>& instances) {
    inventoryCache = instances;
}

// The result points into the cache and becomes invalid when the next CacheInventoryResult replaces
// the list, so it must not be kept.
const svc::backend::ItemInstance* InventorySys::GetPlayfabItemFromInventoryCacheItemID(const std::string& id) {
    if (!inventoryCache) return nullptr;
    for (const auto& instance : *inventoryCache)
        if (instance.ItemId == id) return &instance;
    return nullptr;
}

const svc::backend::ItemInstance* InventorySys::GetPlayfabItemFromInventoryCacheItemInstanceID(const std::string& id) {
    if (!inventoryCache) return nullptr;
    for (const auto& instance : *inventoryCache)
        if (instance.ItemInstanceId == id) return &instance;
    return nullptr;
}

// Counts instances, not uses: one stack with five uses left counts as 1.
int InventorySys::GetNumCachedInventoryItems() { return inventoryCache ? static_cast<int>(inventoryCache->size()) : 0; }

// Returns copies, which stay valid when the cache is replaced.
std::vector<svc::backend::ItemInstance> InventorySys::GetCachedConsumableChestInventoryItems() {
    std::vector<svc::backend::ItemInstance> chests;
    if (!inventoryCache) return chests;
    for (const auto& instance : *inventoryCache)
        if (IsChest(instance)) chests.push_back(instance);
    return chests;
}

// Sums the uses left over the cached chests. Chests with 3, no value and -1 give 3 + 0 + 0 = 3.
int InventorySys::GetNumCachedConsumableInventoryItemsIncludingStacked() {
    int count = 0;
    // A negative count from the backend is none.
    for (const auto& chest : GetCachedConsumableChestInventoryItems())
        count += std::max(0, chest.RemainingUses.value_or(0));
    return count;
}

int InventorySys::GetNumInventoryItemsOwnedByType(InventoryItemType type) {
    int count = 0;
    // Repeated ids count once per entry, and ids without a definition are passed over.
    for (const auto& id : GameVars::saveState.inventoryItems.list)
        if (const InventoryItemDef* def = Def(id); def && def->type == type) ++count;
    return count;
}
