/*
 * Keeps a start count and a flag, zero and false at first.
 */
#pragma once
#include "platform/io/Json.h"

struct SaveState_RateApp {
    int numRateAppStarts = 0;
    bool beenRated = false;
    RECORD(SaveState_RateApp, numRateAppStarts, beenRated)
};
