#pragma once

// What a prize item gives; saved as its integer value.
enum class LootBoxItemType {
    Currency = 0,
    InventoryItem = 1,
    ShopItem = 2,
};
