#pragma once
#include <string>
#include <vector>

#include "economy/InventoryItemDef.h"
#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"

// Every inventory item kind: content/defs/InventoryItemDB.json.
class InventoryItemDB : public DBBase<InventoryItemDB> {
public:
    static constexpr const char* kTypeName = "InventoryItemDB";
    std::vector<InventoryItemDef> allInventoryItems;
    RECORD(InventoryItemDB, allInventoryItems)

    // The first definition whose unique id is exactly this one; none when none is.
    const InventoryItemDef* GetItemByUniqueID(const std::string& id) const;
};
