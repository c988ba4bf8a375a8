#pragma once
#include <string>

#include "platform/io/Json.h"
#include "progression/StampRarity.h"

// One stamp kind; its value is in cents.
struct StampDef {
    std::string displayName;
    StampRarity rarity = StampRarity::Common;
    int value = 0;
    std::string fileName;
    RECORD(StampDef, displayName, rarity, value, fileName)
};
