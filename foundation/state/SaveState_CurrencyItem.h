/*
 * Pairs an amount with its currency; a default entry means 0 Coins, not "no currency".
 */
#pragma once
#include "economy/CurrencyType.h"
#include "platform/io/Json.h"

struct SaveState_CurrencyItem {
    CurrencyType currencyType = CurrencyType::Coins;
    int amt = 0;
    RECORD(SaveState_CurrencyItem, currencyType, amt)
};
