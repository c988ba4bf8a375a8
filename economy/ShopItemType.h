#pragma once

// The kinds of cosmetic shop item; saved as their integer values.
enum class ShopItemType {
    Dauber = 0,
    Avatar = 1,
    BingoAnimation = 2,
    Hat = 3,
};
