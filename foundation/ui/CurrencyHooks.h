#pragma once
#include <functional>
#include <string>

#include "economy/CurrencyType.h"

// What the generic UI and the background holder read of the currencies, set by the economy layer
// (the balance from CurrencySys, the picture from the currency's definition). Unset, every
// balance is 0 and no currency has a picture.
class CurrencyHooks {
public:
    static std::function<int(CurrencyType)> getCurrency;
    static std::function<std::string(CurrencyType)> getCurrencySprite;

    static int GetCurrency(CurrencyType type) { return getCurrency ? getCurrency(type) : 0; }
    static std::string GetCurrencySprite(CurrencyType type) { return getCurrencySprite ? getCurrencySprite(type) : ""; }
};
