/*
 * Resolves, checks and draws a single prize item. Names, colours and checks go through the
 * currency, inventory and shop databases, and a missing database is treated like an unknown id.
 * Problem decides whether an item may stay in a table; CreateWinDef later turns it into a win with
 * a concrete amount. The arithmetic on amounts runs through ClampToInt, so large factors end at
 * the int limits instead of overflowing.
 */
#include "economy/LootBoxItemDef.h"

#include <cmath>

#include "economy/CurrencyDB.h"
#include "economy/InventoryItemDB.h"
#include "economy/LootBoxWinDef.h"
#include "economy/ShopItemDB.h"
#include "foundation/core/KXRandom.h"
#include "foundation/state/RemoteSettings.h"

namespace {

// The limits are tested before the cast, since casting a double outside the int range is
// undefined; NaN becomes 0.
int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
    // have a wider type.
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

const CurrencyDef* CurrencyDefOf(CurrencyType type) {
    const CurrencyDB* db = CurrencyDB::Get();
    return db ? db->GetCurrencyDef(type) : nullptr;
}

}  // namespace

int AddCeilProduct(int a, float factor) {
    // Rounded to float before the ceiling, which decides close cases: 10 x 0.1f is exactly 1 as a
    // float and gives 11, while the unrounded product lies just above 1 and would give 12.
    const float product = static_cast<float>(a) * factor;
    return ClampToInt(static_cast<double>(a) + std::ceil(static_cast<double>(product)));
}

const InventoryItemDef* LootBoxItemDef::GetInventoryItem() const {
    const InventoryItemDB* db = InventoryItemDB::Get();
    return db ? db->GetItemByUniqueID(inventoryItemDefID) : nullptr;
}

const ShopItemDef* LootBoxItemDef::GetShopItem() const {
    const ShopItemDB* db = ShopItemDB::Get();
    return db ? db->GetItemByUniqueID(shopItemDefID) : nullptr;
}

std::string LootBoxItemDef::GetDisplayName() const {
    switch (type) {
        case LootBoxItemType::InventoryItem: {
            const InventoryItemDef* def = GetInventoryItem();
            return def ? def->GetDisplayName() : "UNDEFINED INVENTORY ITEM";
        }
        case LootBoxItemType::Currency: {
            const CurrencyDef* def = CurrencyDefOf(currencyType);
            return def ? def->displayName : "";
        }
        case LootBoxItemType::ShopItem: {
            const ShopItemDef* def = GetShopItem();
            return def ? def->displayName : "UNDEFINED SHOP ITEM";
        }
    }
    return "";
}

eng::Color LootBoxItemDef::GetColor() const {
    if (type == LootBoxItemType::Currency)
        if (const CurrencyDef* def = CurrencyDefOf(currencyType)) return def->color;
    return eng::Color::white();
}

bool LootBoxItemDef::IndependentChance() const {
    const float d = KXRandom::RandBetweenFloat(0.0f, 99.999f);
    // The draw stops at 99.999, so 100 percent always wins; the strict comparison keeps 0 percent
    // from winning even on a draw of 0.
    return independentChancePercent > d;
}

LootBoxWinDef LootBoxItemDef::CreateWinDef(int level) const {
    const int drawn = useRange ? KXRandom::RandBetweenInt(amtRange.x, amtRange.y) : amount;
    // With a multiplier of 0.25 at level 2 the factor is 0.5, so a drawn 15 becomes 15 + ceil(7.5)
    // = 23. Level 0 leaves the drawn amount as it is.
    const float factor = RemoteSettings::Settings().consumable_levelMultiplier * static_cast<float>(level);
    return LootBoxWinDef{*this, AddCeilProduct(drawn, factor)};
}

void LootBoxItemDef::MultiplyAmt(float factor) {
    // A factor of 0.5 turns 7 into 3 and -7 into -3. Any factor of zero or more keeps a range's
    // start at or below its end.
    auto scaled = [factor](int v) {
        return ClampToInt(std::trunc(static_cast<double>(static_cast<float>(v) * factor)));
    };
    amount = scaled(amount);
    amtRange.x = scaled(amtRange.x);
    amtRange.y = scaled(amtRange.y);
}

std::optional<std::string> LootBoxItemDef::Problem() const {
    const std::string what = "prize '" + id + "'";
    if (spinnerPercentChance < 0 || spinnerPercentChance > kMaxWheelWeight)
        return what + " has the wheel weight " + std::to_string(spinnerPercentChance) + " (0 to " +
               std::to_string(kMaxWheelWeight) + ")";
    // Only NaN is refused: a percentage below 0 simply never wins, and one above 100 always does.
    if (std::isnan(independentChancePercent)) return what + " has no percent chance";
    // Only the amount form in use is checked; the other may hold anything.
    if (useRange) {
        if (amtRange.x < 0) return what + " has a negative range start " + std::to_string(amtRange.x);
        if (amtRange.x > amtRange.y)
            return what + " has the range " + std::to_string(amtRange.x) + "-" + std::to_string(amtRange.y) +
                   " with its start above its end";
    } else if (amount < 0) {
        return what + " has the negative amount " + std::to_string(amount);
    }
    // The databases have to be loaded before the tables are checked, otherwise each lookup returns
    // null and sound items are reported as unknown.
    switch (type) {
        case LootBoxItemType::Currency:
            if (!CurrencyDefOf(currencyType)) return what + " names the unknown currency " + ::ToString(currencyType);
            return std::nullopt;
        case LootBoxItemType::InventoryItem:
            if (!GetInventoryItem()) return what + " names the unknown inventory item '" + inventoryItemDefID + "'";
            return std::nullopt;
        case LootBoxItemType::ShopItem:
            if (!GetShopItem()) return what + " names the unknown shop item '" + shopItemDefID + "'";
            return std::nullopt;
    }
    return what + " has the unknown type " + std::to_string(static_cast<int>(type));
}

std::string LootBoxItemDef::ToString() const {
    std::string text;
    switch (type) {
        case LootBoxItemType::Currency: text = "Currency [" + ::ToString(currencyType) + "]"; break;
        case LootBoxItemType::InventoryItem: text = "InventoryItem [" + inventoryItemDefID + "]"; break;
        case LootBoxItemType::ShopItem: text = "ShopItem [" + shopItemDefID + "]"; break;
        default: text = std::to_string(static_cast<int>(type)); break;
    }
    if (useRange) return text + " : [" + std::to_string(amtRange.x) + "-" + std::to_string(amtRange.y) + "]";
    return text + " : [" + std::to_string(amount) + "]";
}
