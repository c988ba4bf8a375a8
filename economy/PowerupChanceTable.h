#pragma once
#include <vector>

#include "economy/PowerupChance.h"
#include "platform/io/Json.h"

// A weighted power-up draw table of the tuning values.
struct PowerupChanceTable {
    std::vector<PowerupChance> powerups;
    RECORD(PowerupChanceTable, powerups)
};
