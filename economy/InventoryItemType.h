#pragma once

// The kinds of inventory item; saved as their integer values.
enum class InventoryItemType {
    Consumable = 100,
    Special = 300,
};
