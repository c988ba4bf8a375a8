/*
 * Holds the authored power-up definitions and finds one by type with a linear search.
 */
#pragma once
#include <vector>

#include "economy/PowerupDef.h"
#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"

// The power-ups: content/defs/PowerupsDB.json.
class PowerupsDB : public DBBase<PowerupsDB> {
public:
    static constexpr const char* kTypeName = "PowerupsDB";
    std::vector<PowerupDef> powerupDefs;
    RECORD(PowerupsDB, powerupDefs)

    const PowerupDef* GetDefByType(PowerupType type) const {
        // The first match wins. The pointer refers into powerupDefs, so changing that vector can
        // invalidate it.
        for (const auto& def : powerupDefs)
            if (def.type == type) return &def;
        return nullptr;
    }
};
