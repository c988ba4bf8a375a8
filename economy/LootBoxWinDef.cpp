#include "economy/LootBoxWinDef.h"

#include "economy/InventoryItemDef.h"
#include "economy/ShopItemDef.h"

LootBoxItemAwardResult LootBoxWinDef::GetRewardResult() const {
    switch (itemDef.type) {
        case LootBoxItemType::Currency: return {"currency." + ToString(itemDef.currencyType), winAmount};
        case LootBoxItemType::InventoryItem: {
            const InventoryItemDef* def = itemDef.GetInventoryItem();
            return {def ? "inventory." + def->GetDisplayName() : "inventory.undefined", 0};
        }
        case LootBoxItemType::ShopItem: {
            const ShopItemDef* def = itemDef.GetShopItem();
            return {def ? "shopitem." + def->displayName : "shopitem.undefined", 0};
        }
    }
    return {"", 0};
}
