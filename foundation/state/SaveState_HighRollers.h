/*
 * Keeps two counts that both start at zero in a new record.
 */
#pragma once
#include "platform/io/Json.h"

struct SaveState_HighRollers {
    int numTickets = 0;
    int numPrizesAwarded = 0;
    RECORD(SaveState_HighRollers, numTickets, numPrizesAwarded)
};
