#pragma once
#include <string>

#include "platform/io/Json.h"

// Result of "Client_SubCurrency": the balance after the subtraction, or the script's error text.
struct SubCurrencyServerResult {
    std::string error;
    std::string VirtualCurrency;
    int Balance = 0;
    RECORD(SubCurrencyServerResult, error, VirtualCurrency, Balance)

    SubCurrencyServerResult() = default;
    explicit SubCurrencyServerResult(std::string errorText) : error(std::move(errorText)) {}
};
