/*
 * Takes one whole number from the script's JSON answer.
 */
#pragma once
#include "platform/io/Json.h"

// Result of "SetABTestStatValueWithReturn".
struct GetABValueResponse {
    int abValue = 0;
    RECORD(GetABValueResponse, abValue)
};
