#pragma once
#include <string>

#include "platform/io/Json.h"

// The parameter of the server-side function "Client_TrySpendCurrency".
struct TrySpendCurrencyServerParams {
    std::string VirtualCurrency;
    int Amount = 0;
    RECORD(TrySpendCurrencyServerParams, VirtualCurrency, Amount)
};

// Its answer: an empty error and the new balance, or why the spend was refused.
struct TrySpendCurrencyServerResult {
    std::string error;
    std::string VirtualCurrency;
    int Balance = 0;
    RECORD(TrySpendCurrencyServerResult, error, VirtualCurrency, Balance)

    TrySpendCurrencyServerResult() = default;
    explicit TrySpendCurrencyServerResult(std::string errorText) : error(std::move(errorText)) {}
};
