/*
 * Builds an item kind's display, asset and log names from its type and consumable asset, with
 * fixed placeholder texts where there is no name to give.
 */
#include "economy/InventoryItemDef.h"

namespace {
constexpr const char* kUndefined = "UNDEFINED";
constexpr const char* kUndefinedConsumable = "UNDEFINED CONSUMABLE";
}  // namespace

std::string InventoryItemDef::GetDisplayName() const {
    if (type != InventoryItemType::Consumable) return kUndefined;
    const ConsumableItemDef* consumable = consumableAsset.Get();
    return consumable ? consumable->ui_Title : kUndefinedConsumable;
}

std::string InventoryItemDef::GetAssetName() const {
    if (type == InventoryItemType::Special) return "Special_" + uniqueIDString;
    if (type != InventoryItemType::Consumable) return kUndefined;
    const ConsumableItemDef* consumable = consumableAsset.Get();
    return consumable ? consumable->assetName : kUndefinedConsumable;
}

std::string InventoryItemDef::ToString() const {
    // A server consumable with id box1 and title Box gives "[SERVER] box1 : Box".
    return (isServerItem ? "[SERVER] " : "") + uniqueIDString + " : " + GetDisplayName();
}
