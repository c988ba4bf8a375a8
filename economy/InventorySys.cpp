#include "economy/InventorySys.h"

std::optional<std::vector<svc::backend::ItemInstance>> InventorySys::inventoryCache;

void InventorySys::CacheInventoryResult(const std::vector<svc::backend::ItemInstance>& instances) {
    inventoryCache = instances;
}

const svc::backend::ItemInstance* InventorySys::GetPlayfabItemFromInventoryCacheItemID(const std::string& itemID) {
    if (!inventoryCache) return nullptr;
    for (const auto& item : *inventoryCache)
        if (item.ItemId == itemID) return &item;
    return nullptr;
}

const svc::backend::ItemInstance* InventorySys::GetPlayfabItemFromInventoryCacheItemInstanceID(const std::string& id) {
    if (!inventoryCache) return nullptr;
    for (const auto& item : *inventoryCache)
        if (item.ItemInstanceId == id) return &item;
    return nullptr;
}

int InventorySys::GetNumCachedInventoryItems() {
    return inventoryCache ? static_cast<int>(inventoryCache->size()) : 0;
}
