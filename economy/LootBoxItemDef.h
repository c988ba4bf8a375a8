#pragma once
#include <string>

#include "economy/CurrencyType.h"
#include "economy/LootBoxItemType.h"
#include "platform/engine/Math.h"
#include "platform/io/Json.h"
#include "platform/io/MathRecords.h"

// One prize item of a prize table; also its JSON form inside the title data "LootBoxes".
struct LootBoxItemDef {
    LootBoxItemType type = LootBoxItemType::Currency;
    std::string id;
    int spinnerPercentChance = 0;         // wheel weight
    float independentChancePercent = 100;
    bool useRange = false;
    eng::Vector2Int amtRange;             // inclusive bounds when useRange
    int amount = 0;
    CurrencyType currencyType = CurrencyType::Coins;
    std::string inventoryItemDefID;
    std::string shopItemDefID;
    RECORD(LootBoxItemDef, type, id, spinnerPercentChance, independentChancePercent, useRange, amtRange, amount,
           currencyType, inventoryItemDefID, shopItemDefID)

    bool IsCurrency() const { return type == LootBoxItemType::Currency; }
    bool IsInventoryItem() const { return type == LootBoxItemType::InventoryItem; }
    bool IsShopItem() const { return type == LootBoxItemType::ShopItem; }
    bool IsJackpot() const { return id == "jackpot"; }
    LootBoxItemDef Clone() const { return *this; }
};
