/*
 * Scans the definitions in order; the result points into allInventoryItems.
 */
#include "economy/InventoryItemDB.h"

const InventoryItemDef* InventoryItemDB::GetItemByUniqueID(const std::string& id) const {
    for (const auto& item : allInventoryItems)
        if (item.uniqueIDString == id) return &item;
    return nullptr;
}
