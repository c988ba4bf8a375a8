/*
 * Holds the booster definitions and finds one by its type with a linear search.
 */
#pragma once
#include <vector>

#include "economy/BoostDef.h"
#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"

// The boosters: content/defs/BoostsDB.json.
class BoostsDB : public DBBase<BoostsDB> {
public:
    static constexpr const char* kTypeName = "BoostsDB";
    std::vector<BoostDef> boostDefs;
    RECORD(BoostsDB, boostDefs)

    const BoostDef* GetDefByType(BoosterType type) const {
        for (const auto& def : boostDefs)
            if (def.type == type) return &def;
        // No definition has this type, so callers must check for null. Among duplicates the first
        // wins.
        return nullptr;
    }
};
