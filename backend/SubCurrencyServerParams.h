#pragma once
#include <string>

#include "platform/io/Json.h"

// Parameter of the server-side function "Client_SubCurrency".
struct SubCurrencyServerParams {
    std::string VirtualCurrency;  // backend currency code
    int Amount = 0;
    RECORD(SubCurrencyServerParams, VirtualCurrency, Amount)
};
