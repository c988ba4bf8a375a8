#pragma once
#include <string>

#include "economy/ShopItemDef.h"
#include "economy/ShopItemType.h"

// Ownership and selection of cosmetic items in the save state.
class ShopItemSys {
public:
    static bool IsShopItemSelected(const std::string& id);
    // The first selected item of the type, in selection order; when none is selected, the first
    // definition of that type in the shop database; none when the database has none either.
    static const ShopItemDef* GetSingleSelectedShopItemByType(ShopItemType type);
    static void SetShopItemOwned(const std::string& id);
    static void SetShopItemSelected(const std::string& id, bool selected, bool unselectOthers);
    // Some item of the type is in the owned list (real-money ownership is not consulted).
    static bool IsAnItemOfTypeOwned(ShopItemType type);
    // For each kind with nothing owned: own and select the global database's default of that kind.
    static void SetDefaultShopItemsOwnedIfNothingOwned();
};
