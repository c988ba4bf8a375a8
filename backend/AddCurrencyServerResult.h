#pragma once
#include <string>

#include "platform/io/Json.h"

// Result of "Client_AddCurrency": the balance after the add, or the script's error text.
struct AddCurrencyServerResult {
    std::string error;
    std::string VirtualCurrency;
    int Balance = 0;
    RECORD(AddCurrencyServerResult, error, VirtualCurrency, Balance)

    AddCurrencyServerResult() = default;
    explicit AddCurrencyServerResult(std::string errorText) : error(std::move(errorText)) {}
};
