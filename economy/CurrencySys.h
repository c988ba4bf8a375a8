#pragma once
#include <string>

#include "economy/CurrencyType.h"
#include "foundation/state/SaveState_CurrencyItem.h"

// The only way to read or change a balance. Every balance is an entry of the save state's currency
// list; a server currency's entry mirrors the backend's balance.
class CurrencySys {
public:
    // The saved entry of a currency: the first of that type, appended at 0 when there is none.
    static SaveState_CurrencyItem& GetCurrencyItem(CurrencyType type);
    static int GetCurrency(CurrencyType type) { return GetCurrencyItem(type).amt; }
    // Sets the saved amount directly, without the backend.
    static void SetCurrencyLocal(CurrencyType type, int amount) { GetCurrencyItem(type).amt = amount; }

    // A balance the backend sent: sets the saved amount of the currency with that backend code.
    // A code no currency carries is logged and changes nothing.
    static void SetLocalCurrencyFromNetwork(const std::string& code, int amount);
    // The saved entry of the currency with that backend code; none when no currency carries it.
    static SaveState_CurrencyItem* GetCurrencyItemByPlayfabType(const std::string& code);
};
