#pragma once
#include <string>

#include "economy/PowerupType.h"
#include "platform/io/Json.h"

// A power-up as authored; the preview renderer is referenced by its asset name.
struct PowerupDef {
    PowerupType type = PowerupType::None;
    std::string displayName;
    int qualityRank = 0;
    std::string uiPrefab;
    RECORD(PowerupDef, type, displayName, qualityRank, uiPrefab)

    std::string ToString() const;
};
