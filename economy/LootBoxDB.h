#pragma once
#include <vector>

#include "economy/LootBoxTypeDef.h"
#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"

// Every prize table of the game: content/defs/LootBoxDB.json.
class LootBoxDB : public DBBase<LootBoxDB> {
public:
    static constexpr const char* kTypeName = "LootBoxDB";
    std::vector<LootBoxTypeDef> lootBoxTypes;
    RECORD(LootBoxDB, lootBoxTypes)
};
