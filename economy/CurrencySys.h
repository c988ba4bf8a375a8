#pragma once
#include "economy/CurrencyType.h"
#include "foundation/state/SaveState_CurrencyItem.h"

// The player's balances as saved (for a server currency, its local mirror).
class CurrencySys {
public:
    // The saved entry of the currency, created at 0 when missing.
    static SaveState_CurrencyItem& GetCurrencyItem(CurrencyType type);
    static int GetCurrency(CurrencyType type) { return GetCurrencyItem(type).amt; }
};
