/*
 * Looks up the prize chest by its item id; a missing inventory database is logged and answered
 * like an unknown id.
 */
#include "bingo/HighRollersDB.h"

#include "economy/InventoryItemDB.h"
#include "platform/engine/Log.h"

const InventoryItemDef* HighRollersDB::GetRewardItem() const {
    const InventoryItemDB* db = InventoryItemDB::Get();
    const InventoryItemDef* def = db ? db->GetItemByUniqueID(rewardItem) : nullptr;
    if (!def) eng::Log::Error("HighRollersDB: the prize chest \"" + rewardItem + "\" is no inventory item");
    return def;
}
