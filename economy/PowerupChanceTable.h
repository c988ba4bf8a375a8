#pragma once
#include <vector>

#include "economy/PowerupChance.h"
#include "platform/io/Json.h"

// A weighted power-up draw table of the tuning values.
struct PowerupChanceTable {
    std::vector<PowerupChance> powerups;
    RECORD(PowerupChanceTable, powerups)

    // Each entry's pc = whole part of (100 / sum of weights) x its weight.
    void UpdatePercents();
    // Points every entry at this table, then updates the percents.
    void UpdateLinksForPercentEditing();
};
