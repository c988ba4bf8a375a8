/*
 * Answers lookups by a linear scan of the loaded lists, with no index to keep in step when they
 * change. The results are pointers into those vectors, so they hold only as long as the vectors
 * aren't changed or reloaded.
 */
#include "economy/ShopItemDB.h"

const ShopItemDef* ShopItemDB::GetItemByUniqueID(const std::string& id) const {
    for (const auto& item : allShopItems)
        if (item.uniqueIDString == id) return &item;
    return nullptr;
}

std::vector<const ShopItemDef*> ShopItemDB::GetItemList(ShopItemType type, ShopItemQuality quality) const {
    std::vector<const ShopItemDef*> list;
    for (const auto& item : allShopItems)
        if (item.type == type && item.quality == quality) list.push_back(&item);
    return list;
}

std::vector<const ShopItemDef*> ShopItemDB::GetItemList(ShopItemType type) const {
    std::vector<const ShopItemDef*> list;
    for (const auto& item : allShopItems)
        if (item.type == type) list.push_back(&item);
    return list;
}

const ShopItemCategory* ShopItemDB::GetItemCategories(ShopItemQuality quality) const {
    for (const auto& category : shopCategories)
        if (category.quality == quality) return &category;
    return nullptr;
}
