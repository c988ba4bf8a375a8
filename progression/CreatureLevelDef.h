#pragma once
#include <string>

#include "platform/io/MathRecords.h"
#include "platform/io/Json.h"

// One growth level, shared by every creature.
struct CreatureLevelDef {
    enum class CrackType { None = 0, Egg = 1, CrysalisA = 2, CrysalisB = 3 };

    std::string debugInfo;
    int creatureIndex = 0;    // stage picture shown: 0 fileNameA, 1 fileNameB, 2 fileNameC
    std::string maskTexture;  // texture name; empty hides the back picture
    std::string levelDescription;
    int levelAmount = 0;  // cumulative food from 0 needed to reach this level
    eng::Color barColor = eng::Color::white();
    CrackType crackType = CrackType::None;  // the effect when this level is left
    RECORD(CreatureLevelDef, debugInfo, creatureIndex, maskTexture, levelDescription, levelAmount, barColor, crackType)

    std::string ToString() const {
        return std::to_string(levelAmount) + "  :  " + debugInfo + "   : " + std::to_string(creatureIndex);
    }
};
