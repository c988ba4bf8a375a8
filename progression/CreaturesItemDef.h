#pragma once
#include <string>

#include "platform/io/Json.h"

// One creature: its name and its three stage pictures under "GameAssets/".
struct CreaturesItemDef {
    std::string displayName;
    std::string fileNameA;
    std::string fileNameB;
    std::string fileNameC;
    RECORD(CreaturesItemDef, displayName, fileNameA, fileNameB, fileNameC)

    const std::string& ToString() const { return displayName; }
};
