/*
 * Turns a drawn prize into a summary line or into the player's gain, branching on the item's type
 * in both cases. Awarding passes the prize to the shop, inventory or currency system.
 */
#include "economy/LootBoxWinDef.h"

#include "economy/CurrencySys.h"
#include "economy/InventoryItemDef.h"
#include "economy/InventorySys.h"
#include "economy/ShopItemDef.h"
#include "economy/ShopItemSys.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"

LootBoxItemAwardResult LootBoxWinDef::GetRewardResult() const {
    switch (itemDef.type) {
        case LootBoxItemType::Currency: return {"currency." + ToString(itemDef.currencyType), winAmount};
        case LootBoxItemType::InventoryItem: {
            const InventoryItemDef* def = itemDef.GetInventoryItem();
            // The amount stays 0 here and for shop items, so merging equal lines in a
            // LootBoxItemRewardCollection adds up totals for currencies only.
            return {def ? "inventory." + def->GetDisplayName() : "inventory.undefined", 0};
        }
        case LootBoxItemType::ShopItem: {
            const ShopItemDef* def = itemDef.GetShopItem();
            return {def ? "shopitem." + def->displayName : "shopitem.undefined", 0};
        }
    }
    return {"", 0};
}

void LootBoxWinDef::AwardItem() const {
    switch (itemDef.type) {
        // winAmount plays no part: the shop item is simply marked as owned.
        case LootBoxItemType::ShopItem: ShopItemSys::SetShopItemOwned(itemDef.shopItemDefID); return;
        case LootBoxItemType::InventoryItem:
            InventorySys::AwardInventoryItems(itemDef.inventoryItemDefID, winAmount, false, nullptr);
            return;
        case LootBoxItemType::Currency: {
            // A reference, so the additions below change the save state itself and not a copy.
            SaveState_Stats& stats = GameVars::saveState.stats;
            switch (itemDef.currencyType) {
                case CurrencyType::Coins: stats.CO_from_prizes += winAmount; break;
                case CurrencyType::BingoTokens: stats.BT_from_prizes += winAmount; break;
                case CurrencyType::HighRoller: stats.HR_from_prizes += winAmount; break;
                case CurrencyType::Powerups: stats.PU_from_prizes += winAmount; break;
                case CurrencyType::FunFairTokens: stats.FF_from_prizes += winAmount; break;
                // A currency without a counter here, such as StampCollection, is still added to
                // the balance below.
                default: break;
            }
            CurrencySys::AddCurrency(itemDef.currencyType, winAmount);
            return;
        }
    }
}
