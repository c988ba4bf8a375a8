#pragma once
#include <optional>
#include <string>

#include "economy/CurrencyType.h"
#include "economy/LootBoxItemType.h"
#include "platform/engine/Math.h"
#include "platform/io/Json.h"
#include "platform/io/MathRecords.h"

struct InventoryItemDef;
struct ShopItemDef;
struct LootBoxWinDef;

// One prize item of a prize table; also the form of an item inside the "LootBoxes" title data.
struct LootBoxItemDef {
    // Heavier wheel weights than this are refused: the wheel list holds one entry per point.
    static constexpr int kMaxWheelWeight = 10000;

    LootBoxItemType type = LootBoxItemType::Currency;
    std::string id;
    int spinnerPercentChance = 0;
    float independentChancePercent = 100;
    bool useRange = false;
    eng::Vector2Int amtRange;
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
    bool UseRange() const { return useRange; }
    bool NotUseRange() const { return !useRange; }

    const InventoryItemDef* GetInventoryItem() const;
    const ShopItemDef* GetShopItem() const;
    std::string GetDisplayName() const;
    eng::Color GetColor() const;

    // Tested on its own: won when the percent chance beats a uniform draw in [0, 99.999].
    bool IndependentChance() const;
    // A win with its amount drawn now, raised by the tuning's level multiplier times the level.
    LootBoxWinDef CreateWinDef(int level) const;
    // Scales the amount and both range bounds in place, truncated toward zero.
    void MultiplyAmt(float factor);
    LootBoxItemDef Clone() const { return *this; }

    // Why the item can't be used (a negative amount, a range upside down, an unknown id ...);
    // none when it is sound.
    std::optional<std::string> Problem() const;
    std::string ToString() const;
};

// a + ceil(a * factor), kept inside the int range.
int AddCeilProduct(int a, float factor);
