/*
 * Answers and changes which cosmetic items the player owns, has selected or still finds locked.
 * The save state holds lists of ids, and ShopItemDB gives an id its type, payment and unlock rule.
 * Real-money items are the exception: IsShopItemOwned reads their ownership from the downloaded
 * inventory. The setters change GameVars::saveState and do not store it themselves.
 * SetDefaultShopItemsOwnedIfNothingOwned builds on the other methods to give a starting item of
 * each kind.
 */
#include "economy/ShopItemSys.h"

#include <algorithm>

#include "economy/InventorySys.h"
#include "economy/ShopItemDB.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"

namespace {

bool Contains(const SerializableStringArray& ids, const std::string& id) {
    return std::find(ids.list.begin(), ids.list.end(), id) != ids.list.end();
}

}  // namespace

bool ShopItemSys::IsShopItemOwned(const std::string& id) {
    const ShopItemDB* db = ShopItemDB::Get();
    const ShopItemDef* def = db ? db->GetItemByUniqueID(id) : nullptr;
    if (!def) return false;
    if (def->IsRealMoney()) return InventorySys::GetPlayfabItemFromInventoryCacheItemID(def->realMoneyID) != nullptr;
    return Contains(GameVars::saveState.ownedShopItems, id);
}

bool ShopItemSys::IsShopItemLocked(const std::string& id) {
    const ShopItemDB* db = ShopItemDB::Get();
    const ShopItemDef* def = db ? db->GetItemByUniqueID(id) : nullptr;
    return def && IsShopItemLocked(*def);
}

bool ShopItemSys::IsShopItemLocked(const ShopItemDef& def) {
    // With unlockAfter 10 the item is locked at 9 games played and open at 10.
    return def.startLocked && GameVars::saveState.progress.numGamesPlayed < def.unlockAfter;
}

const ShopItemDef* ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType type) {
    const ShopItemDB* db = ShopItemDB::Get();
    if (!db) return nullptr;
    for (const auto& id : GameVars::saveState.selectedShopItems.list) {
        const ShopItemDef* def = db->GetItemByUniqueID(id);
        // Saved ids without a definition are passed over.
        if (def && def->type == type) return def;
    }
    // This fallback ignores ownership, so the result needn't be an item the player owns.
    for (const auto& item : db->allShopItems)
        if (item.type == type) return &item;
    return nullptr;
}

int ShopItemSys::GetNumShopItemsOwned() { return GameVars::saveState.ownedShopItems.Count(); }

// The owned count, as the game has always answered it: the Shop badge (available - owned) stays 0.
int ShopItemSys::GetNumShopItemsAvailable() { return GetNumShopItemsOwned(); }

void ShopItemSys::SetLastViewedShopNumPlays() {
    GameVars::saveState.lastViewedShopNumPlays = GameVars::saveState.progress.numGamesPlayed;
}

bool ShopItemSys::IsShopItemSelected(const std::string& id) {
    return Contains(GameVars::saveState.selectedShopItems, id);
}

void ShopItemSys::SetShopItemOwned(const std::string& id) {
    auto& owned = GameVars::saveState.ownedShopItems.list;
    // Keeps an id from being listed twice, which matters because GetNumShopItemsOwned counts the
    // entries.
    if (!Contains(GameVars::saveState.ownedShopItems, id)) owned.push_back(id);
}

void ShopItemSys::SetShopItemSelected(const std::string& id, bool selected, bool unselectOthers) {
    const ShopItemDB* db = ShopItemDB::Get();
    const ShopItemDef* def = db ? db->GetItemByUniqueID(id) : nullptr;
    // The definition is needed to know the type; with an unknown id the other items stay selected.
    if (selected && unselectOthers && def) {
        // The inner calls pass selected as false, so they only erase and go no deeper. They drop
        // id itself too, and it is added again at the end of the list below.
        for (const auto& other : db->allShopItems)
            if (other.type == def->type) SetShopItemSelected(other.uniqueIDString, false, false);
    }
    auto& chosen = GameVars::saveState.selectedShopItems.list;
    if (selected) {
        if (!Contains(GameVars::saveState.selectedShopItems, id)) chosen.push_back(id);
    } else {
        chosen.erase(std::remove(chosen.begin(), chosen.end(), id), chosen.end());
    }
}

bool ShopItemSys::IsAnItemOfTypeOwned(ShopItemType type) {
    const ShopItemDB* db = ShopItemDB::Get();
    if (!db) return false;
    return std::any_of(db->allShopItems.begin(), db->allShopItems.end(), [type](const ShopItemDef& item) {
        return item.type == type && Contains(GameVars::saveState.ownedShopItems, item.uniqueIDString);
    });
}

void ShopItemSys::SetDefaultShopItemsOwnedIfNothingOwned() {
    const GlobalDatabase* global = GlobalDatabase::Get();
    if (!global) {
        eng::Log::Error("SetDefaultShopItemsOwnedIfNothingOwned: no GlobalDatabase; no default items given");
        return;
    }
    const std::pair<ShopItemType, const std::string*> defaults[] = {
        {ShopItemType::Dauber, &global->defaultDauber},
        {ShopItemType::BingoAnimation, &global->defaultBingoAnim},
        {ShopItemType::Avatar, &global->defaultAvatar},
        {ShopItemType::Hat, &global->defaultHat},
    };
    // Kinds are handled one by one, so a player with an avatar but no hat still gets the default
    // hat.
    for (const auto& [type, id] : defaults) {
        if (IsAnItemOfTypeOwned(type)) continue;
        SetShopItemOwned(*id);
        SetShopItemSelected(*id, true, true);
    }
}
