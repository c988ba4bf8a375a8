#pragma once
#include <string>
#include <vector>

#include "economy/ShopItemCategory.h"
#include "economy/ShopItemDef.h"
#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"

// The cosmetic shop items: content/defs/ShopItemDB.json. The shelf lists hold item ids; the story
// popup is referenced by its asset name.
class ShopItemDB : public DBBase<ShopItemDB> {
public:
    static constexpr const char* kTypeName = "ShopItemDB";
    std::vector<ShopItemDef> allShopItems;
    std::vector<ShopItemCategory> shopCategories;
    std::string unlockItemStorylineNode;
    std::vector<std::string> avatars1, avatars2, daubers1, daubers2, bingoanims1, bingoanims2, hats1, hats2;
    RECORD(ShopItemDB, allShopItems, shopCategories, unlockItemStorylineNode, avatars1, avatars2, daubers1, daubers2,
           bingoanims1, bingoanims2, hats1, hats2)

    // The first item with exactly this id; none when there is none.
    const ShopItemDef* GetItemByUniqueID(const std::string& id) const;
    const std::vector<ShopItemDef>& GetAllItemList() const { return allShopItems; }
    const std::vector<ShopItemDef>& GetAllItems() const { return allShopItems; }
    // New lists of the items of the type (and quality), in database order.
    std::vector<const ShopItemDef*> GetItemList(ShopItemType type, ShopItemQuality quality) const;
    std::vector<const ShopItemDef*> GetItemList(ShopItemType type) const;
    // The first shelf look of the quality; none when there is none.
    const ShopItemCategory* GetItemCategories(ShopItemQuality quality) const;
};
