/*
 * Starts both day values at -1, so a new record differs from day 0.
 */
#pragma once
#include "platform/io/Json.h"

// The daily-bonus sequence.
struct SaveState_ProgressiveReward {
    int lastDayWatched = -1;
    int firstRewardDayInSequence = -1;
    RECORD(SaveState_ProgressiveReward, lastDayWatched, firstRewardDayInSequence)
};
