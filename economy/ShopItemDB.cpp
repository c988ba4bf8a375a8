#include "economy/ShopItemDB.h"

const ShopItemDef* ShopItemDB::GetItemByUniqueID(const std::string& id) const {
    for (const auto& item : allShopItems)
        if (item.uniqueIDString == id) return &item;
    return nullptr;
}
