#pragma once
#include <functional>
#include <string>

#include "economy/CurrencyType.h"
#include "economy/TrySpendCurrencyServerResult.h"
#include "economy/TrySpendTwoCurrenciesServerResult.h"
#include "foundation/state/SaveState_CurrencyItem.h"

// The only way to read or change a balance. Local currencies live in the save state; a server
// currency's saved entry mirrors the backend and changes only when the backend has answered.
class CurrencySys {
public:
    using SpendDone = std::function<void(const TrySpendCurrencyServerResult&)>;
    using SpendTwoDone = std::function<void(const TrySpendTwoCurrenciesServerResult&)>;

    // The saved entry: the first of the type, appended at 0 when there is none.
    static SaveState_CurrencyItem& GetCurrencyItem(CurrencyType type);
    static int GetCurrency(CurrencyType type);
    // The saved amount covers the amount; no backend call.
    static bool CanSpendCurrency(CurrencyType type, int amount);
    // A local currency changes at once; a server one through the backend, whose answer sets the mirror.
    static void AddCurrency(CurrencyType type, int amount);
    // Server-confirmed spends; the callback runs once, with an empty error on success.
    static void TrySpendCurrencyServer(CurrencyType type, int amount, SpendDone callback);
    static void TrySpendTwoCurrenciesServer(CurrencyType typeA, int amountA, CurrencyType typeB, int amountB,
                                            SpendTwoDone callback);
    // A downloaded balance by backend code; an unknown code changes nothing.
    static void SetLocalCurrencyFromNetwork(const std::string& code, int amount);
    // The saved entry of the currency with that backend code; none for an unknown code.
    static SaveState_CurrencyItem* GetCurrencyItemByPlayfabType(const std::string& code);
    static void SetCurrencyLocal(CurrencyType type, int amount);
    // Test and reset paths: bring a balance to the target by adding or spending the difference.
    static void SetCurrencyDebug(CurrencyType type, int target);
    static void AddCurrencyDebug(CurrencyType type, int amount);
    static void SpendCurrencyDebug(CurrencyType type, int amount);
};
