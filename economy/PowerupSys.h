#pragma once
#include <optional>
#include <vector>

#include "economy/PowerupChanceTable.h"
#include "economy/PowerupType.h"

// Power-up draws from the tuning values' weighted tables.
class PowerupSys {
public:
    // Draw bags: each power-up repeated by its weight, built at the first draw and kept.
    static std::optional<std::vector<PowerupType>> randPowerupCache_Standard;
    static std::optional<std::vector<PowerupType>> randPowerupCache_Premium;

    // Table 0 is the standard one, 1 the premium one; any other number answers SingleDaub.
    static PowerupType GetRandomPowerup(int table);
    // The next draw rebuilds both bags from the tuning values then in force.
    static void ClearRandPowerupCache();
    // A bag of the table's entries, each repeated by its weight; entries that can't be used are
    // left out with one log line each.
    static std::vector<PowerupType> BuildBag(const PowerupChanceTable& table);
};
