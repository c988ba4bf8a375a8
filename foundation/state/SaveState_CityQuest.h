/*
 * Two saved city quest counters, both 0 in a fresh state.
 */
#pragma once
#include "platform/io/Json.h"

struct SaveState_CityQuest {
    int litterTotal = 0;
    int numPrizesAwarded = 0;
    RECORD(SaveState_CityQuest, litterTotal, numPrizesAwarded)
};
