#pragma once
#include <string>

#include "economy/ConsumableItemDef.h"
#include "economy/InventoryItemType.h"
#include "foundation/core/DefLibrary.h"
#include "platform/io/Json.h"

// An item kind the player can hold. A server item lives in the backend inventory as instances of
// the catalog item whose id is uniqueIDString; a local item lives in the save state. Materials,
// pictures, textures and templates are referenced by their asset names.
struct InventoryItemDef {
    bool isServerItem = false;
    std::string uniqueIDString;
    InventoryItemType type = InventoryItemType::Consumable;
    DefRef<ConsumableItemDef> consumableAsset;
    std::string snapshotMaterial;
    std::string sprite;
    std::string threeDeePrefab;
    std::string texture2D;
    std::string chestOpenerPrefab;
    std::string chestOpenerParticlePrefab;
    RECORD(InventoryItemDef, isServerItem, uniqueIDString, type, consumableAsset, snapshotMaterial, sprite,
           threeDeePrefab, texture2D, chestOpenerPrefab, chestOpenerParticlePrefab)

    bool IsConsumable() const { return type == InventoryItemType::Consumable; }
    bool IsSpecial() const { return type == InventoryItemType::Special; }
    const std::string& GetSprite() const { return sprite; }
    const std::string& GetUniqueID() const { return uniqueIDString; }
    std::string GetDisplayName() const;
    std::string GetAssetName() const;
    bool Uses3DObject() const { return type != InventoryItemType::Special; }
    bool AI_UseTexture() const { return false; }
    std::string ToString() const;
};
