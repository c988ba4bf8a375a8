/*
 * The quality by which shop items and shelf looks are matched.
 */
#pragma once

enum class ShopItemQuality {
    Standard = 0,
    Premium = 1,
};
