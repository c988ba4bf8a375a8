#pragma once
#include <string>
#include <vector>

#include "economy/ShopItemDef.h"
#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"

// The cosmetic shop items: content/defs/ShopItemDB.json.
class ShopItemDB : public DBBase<ShopItemDB> {
public:
    static constexpr const char* kTypeName = "ShopItemDB";
    std::vector<ShopItemDef> allShopItems;
    RECORD(ShopItemDB, allShopItems)

    // The first item with exactly this id; none when there is none.
    const ShopItemDef* GetItemByUniqueID(const std::string& id) const;
};
