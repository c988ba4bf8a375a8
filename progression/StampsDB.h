#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"
#include "progression/StampDef.h"

struct SaveState_StampCollection;

// The stamp kinds of each rarity: content/defs/StampsDB.json. Only the collection's value is here
// so far; the draw and the stamp book come with the stamps screen.
class StampsDB : public DBBase<StampsDB> {
public:
    static constexpr const char* kTypeName = "StampsDB";
    std::vector<StampDef> stampsDefsCommon;
    std::vector<StampDef> stampsDefsUnusual;
    std::vector<StampDef> stampsDefsRare;
    std::vector<std::string> rarityTitleList;
    std::vector<int> rarityList;
    RECORD(StampsDB, stampsDefsCommon, stampsDefsUnusual, stampsDefsRare, rarityTitleList, rarityList)

    // The kinds of rarity 0, 1 or 2; none for another index.
    const std::vector<StampDef>* GetStampList(int rarityIndex) const;
    // The value in cents of the owned stamps: each kind's value times its owned count, over the
    // indices both lists have. Summed in 64 bits, since another player's counts are untrusted; a
    // negative count adds nothing.
    static int64_t GetTotalOwnedValue();
    static int64_t GetTotalOwnedValue(const SaveState_StampCollection& stamps);
};
