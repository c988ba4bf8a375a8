#include "progression/StampsDB.h"

#include <algorithm>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"

const std::vector<StampDef>* StampsDB::GetStampList(int rarityIndex) const {
    switch (rarityIndex) {
        case 0: return &stampsDefsCommon;
        case 1: return &stampsDefsUnusual;
        case 2: return &stampsDefsRare;
        default: return nullptr;
    }
}

int64_t StampsDB::GetTotalOwnedValue() { return GetTotalOwnedValue(GameVars::saveState.stamps); }

int64_t StampsDB::GetTotalOwnedValue(const SaveState_StampCollection& stamps) {
    const StampsDB* db = Get();
    if (!db) return 0;
    int64_t total = 0;
    const SerializableIntArray* owned[] = {&stamps.stamps_common, &stamps.stamps_unusual, &stamps.stamps_rare};
    for (int rarity = 0; rarity < 3; ++rarity) {
        const std::vector<StampDef>& kinds = *db->GetStampList(rarity);
        const std::vector<int>& counts = owned[rarity]->list;
        const size_t n = std::min(kinds.size(), counts.size());
        for (size_t i = 0; i < n; ++i)
            if (counts[i] > 0) total += static_cast<int64_t>(kinds[i].value) * counts[i];
    }
    return total;
}
