#pragma once
#include <string>

#include "platform/io/Json.h"

// Parameter of the server-side function "Client_AddCurrency".
struct AddCurrencyServerParams {
    std::string VirtualCurrency;  // backend currency code
    int Amount = 0;
    RECORD(AddCurrencyServerParams, VirtualCurrency, Amount)
};
