#pragma once
#include <vector>

#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"

// Feature gates by games played: content/defs/UnlocksDB.json.
class UnlocksDB : public DBBase<UnlocksDB> {
public:
    static constexpr const char* kTypeName = "UnlocksDB";
    // One games-played threshold per bet level, ascending; entry 0 is normally 0.
    std::vector<int> betLevelUnlocks;
    RECORD(UnlocksDB, betLevelUnlocks)
};
