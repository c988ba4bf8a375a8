#pragma once
#include "economy/PowerupType.h"
#include "platform/io/Json.h"

struct PowerupChanceTable;

// One weighted entry of a power-up draw table.
struct PowerupChance {
    PowerupChanceTable* parent = nullptr;  // authoring link to the owning table; never saved
    PowerupType powerupType = PowerupType::None;
    int chance = 0;  // the weight
    float pc = 0;    // the weight as a percentage, for display
    RECORD(PowerupChance, powerupType, chance, pc)

    // The owning table's percents follow an edit of this entry (authoring only).
    void PowerupChanged();
};
