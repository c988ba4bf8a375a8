#pragma once
#include <string>

// One summary line of prizes: a key such as "currency.Coins" and the amount.
struct LootBoxItemAwardResult {
    std::string type;
    int amount = 0;
};
