#pragma once
#include <string>

#include "platform/io/Json.h"

// The parameter of the server-side function "Client_TrySpendTwoCurrencies".
struct TrySpendTwoCurrenciesServerParams {
    std::string VirtualCurrencyA;
    int AmountA = 0;
    std::string VirtualCurrencyB;
    int AmountB = 0;
    RECORD(TrySpendTwoCurrenciesServerParams, VirtualCurrencyA, AmountA, VirtualCurrencyB, AmountB)
};

// Its answer: an empty error and both new balances, or why the spend was refused.
struct TrySpendTwoCurrenciesServerResult {
    std::string error;
    std::string VirtualCurrencyA;
    int BalanceA = 0;
    std::string VirtualCurrencyB;
    int BalanceB = 0;
    RECORD(TrySpendTwoCurrenciesServerResult, error, VirtualCurrencyA, BalanceA, VirtualCurrencyB, BalanceB)

    TrySpendTwoCurrenciesServerResult() = default;
    explicit TrySpendTwoCurrenciesServerResult(std::string errorText) : error(std::move(errorText)) {}
};
