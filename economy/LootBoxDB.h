#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "economy/LootBoxTypeDef.h"
#include "foundation/core/DBBase.h"
#include "foundation/core/DefLibrary.h"
#include "platform/io/Json.h"

// Every prize table, by asset name: content/defs/LootBoxDB.json.
class LootBoxDB : public DBBase<LootBoxDB> {
public:
    static constexpr const char* kTypeName = "LootBoxDB";
    std::vector<DefRef<LootBoxTypeDef>> lootBoxTypes;
    RECORD(LootBoxDB, lootBoxTypes)

    // Forgets the database and the tables it names, with any replacement the backend sent.
    static void Unload() {
        DBBase<LootBoxDB>::Unload();
        DefLibrary<LootBoxTypeDef>::Reset();
    }

    // The first table whose active id is exactly this one; none when none is.
    LootBoxTypeDef* GetLootBoxByID(const std::string& id) const;

    // The title data "LootBoxes": when it reads and is newer than this build, each table takes the
    // last sound inner with its active id for this run. True when the container was used.
    static bool ApplyServerContainer(std::string_view text);
};
