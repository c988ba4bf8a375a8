#pragma once
#include <string>

#include "economy/ShopItemDef.h"
#include "economy/ShopItemType.h"

// Ownership and selection of cosmetic items in the save state.
class ShopItemSys {
public:
    // A real-money item is owned while the downloaded backend inventory holds its catalog item;
    // any other while the saved owned list holds its id. An id without definition is not owned.
    static bool IsShopItemOwned(const std::string& id);
    static bool IsShopItemSelected(const std::string& id);
    // Locked while it starts locked and fewer games than its unlockAfter have been played.
    static bool IsShopItemLocked(const std::string& id);
    static bool IsShopItemLocked(const ShopItemDef& def);
    static void SetShopItemOwned(const std::string& id);
    static void SetShopItemSelected(const std::string& id, bool selected, bool unselectOthers);
    // The first selected item of the type in saved order; with none selected the first of the type
    // in the database; none when the database has no item of the type.
    static const ShopItemDef* GetSingleSelectedShopItemByType(ShopItemType type);
    static int GetNumShopItemsOwned();
    // The owned items plus the ones unlocked since the shop was last viewed and not yet owned, so
    // the Shop badge (available - owned) counts the newly unlocked items waiting in the shop.
    static int GetNumShopItemsAvailable();
    // Some item of the type is in the owned list (real-money ownership is not consulted).
    static bool IsAnItemOfTypeOwned(ShopItemType type);
    // For each kind with nothing owned: own and select the global database's default of that kind.
    static void SetDefaultShopItemsOwnedIfNothingOwned();
    static void SetLastViewedShopNumPlays();
};
