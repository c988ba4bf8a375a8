#pragma once
#include <string>

#include "economy/BoosterType.h"
#include "platform/io/Json.h"

// A booster as authored. The preview renderer and the material are referenced by their asset names.
struct BoostDef {
    BoosterType type = BoosterType::None;
    std::string displayName;
    std::string description;
    std::string threeDeePrefab;
    std::string endLevelMaterial;
    RECORD(BoostDef, type, displayName, description, threeDeePrefab, endLevelMaterial)
};
