/*
 * Draws random stamps, counts them into the save and adds up what the owned ones are worth.
 * GetRandomStamp picks a rarity by weight and then a kind within it; its pair has the form that
 * AddStampToSaveState takes. The value methods match saved counts to kinds by position, so
 * reordering a kind list changes what existing saves own.
 */
#include "progression/StampsDB.h"

#include <algorithm>
#include <climits>

#include "foundation/core/KXRandom.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"

// With the weights cleared, GetRandomStamp still works but draws each stamp from the common list.
void StampsDB::OnAfterRead() {
    if (rarityTitleList.size() != kNumRarities) {
        eng::Log::Error("StampsDB: rarityTitleList has " + std::to_string(rarityTitleList.size()) +
                        " titles, not one per rarity; refused");
        rarityTitleList.clear();
    }
    if (rarityList.size() != kNumRarities) {
        eng::Log::Error("StampsDB: rarityList has " + std::to_string(rarityList.size()) +
                        " weights, not one per rarity; refused");
        rarityList.clear();
    }
}

const std::vector<StampDef>* StampsDB::GetStampList(int rarityIndex) const {
    switch (rarityIndex) {
        case 0: return &stampsDefsCommon;
        case 1: return &stampsDefsUnusual;
        case 2: return &stampsDefsRare;
        default: return nullptr;
    }
}

std::vector<StampDef> StampsDB::GetAll() const {
    std::vector<StampDef> all = stampsDefsCommon;
    all.insert(all.end(), stampsDefsUnusual.begin(), stampsDefsUnusual.end());
    all.insert(all.end(), stampsDefsRare.begin(), stampsDefsRare.end());
    return all;
}

// Weights 70, 25, 5 with r from 0 to 99: r 0 to 70 picks 0, r 71 to 95 picks 1 and r 96 to 99
// picks 2.
int StampsDB::RarityForDraw(const std::vector<int>& weights, int r) {
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (r <= running) return static_cast<int>(i);
    }
    return -1;
}

std::pair<int, int> StampsDB::GetRandomStamp() const {
    int64_t sum = 0;
    for (int w : rarityList) sum += w;
    // Without weights the sum is 0 and sum - 1 would be negative, so the upper bound is held at 0;
    // the top clamp keeps the cast to int in range.
    const int r = KXRandom::RandBetweenInt(0, static_cast<int>(std::clamp<int64_t>(sum - 1, 0, INT_MAX)));
    int rarity = RarityForDraw(rarityList, r);
    if (rarity < 0) {
        eng::Log::Info("chosen list -1");
        rarity = 0;
    }
    const std::vector<StampDef>* kinds = GetStampList(rarity);
    const int count = kinds ? static_cast<int>(kinds->size()) : 0;
    // An empty kind list also yields index 0, so the pair does not prove that such a kind exists.
    return {rarity, count > 0 ? KXRandom::RandBetweenInt(0, count - 1) : 0};
}

void StampsDB::AddStampToSaveState(int listIndex, int itemInList) {
    SerializableIntArray* owned = GameVars::saveState.stamps.GetListByRarityIndex(listIndex);
    // The upper end of itemInList is not checked against the kinds here.
    if (!owned || itemInList < 0) return;
    int& count = (*owned)[itemInList];
    // A negative saved count is taken as 0, so -4 becomes 1; a count at INT_MAX stays there
    // instead of overflowing.
    if (count < INT_MAX) count = std::max(count, 0) + 1;
}

int64_t StampsDB::GetTotalOwnedValue() { return GetTotalOwnedValue(GameVars::saveState.stamps); }

int64_t StampsDB::GetTotalOwnedValue(const SaveState_StampCollection& stamps) {
    const StampsDB* db = Get();
    if (!db) return 0;
    int64_t total = 0;
    // Same order as GetStampList: the loop index picks both the kinds and their counts.
    const SerializableIntArray* owned[] = {&stamps.stamps_common, &stamps.stamps_unusual, &stamps.stamps_rare};
    for (int rarity = 0; rarity < 3; ++rarity) {
        const std::vector<StampDef>& kinds = *db->GetStampList(rarity);
        const std::vector<int>& counts = owned[rarity]->list;
        // The saved list can be shorter or longer than the kind list; entries without a partner
        // add nothing.
        const size_t n = std::min(kinds.size(), counts.size());
        for (size_t i = 0; i < n; ++i)
            if (counts[i] > 0 && kinds[i].value > 0) {
                // Each product fits in 62 bits; the sum is held at the top rather than wrapping.
                const int64_t add = static_cast<int64_t>(kinds[i].value) * counts[i];
                total = total > INT64_MAX - add ? INT64_MAX : total + add;
            }
    }
    return total;
}

int StampsDB::GetTotalOwnedValueCapped() { return GetTotalOwnedValueCapped(GameVars::saveState.stamps); }

int StampsDB::GetTotalOwnedValueCapped(const SaveState_StampCollection& stamps) {
    return static_cast<int>(std::min<int64_t>(GetTotalOwnedValue(stamps), INT_MAX));
}

std::string StampsDB::ValueText(int value) {
    if (value < 100) return std::to_string(value);
    return std::to_string(value / 100) + "." + std::to_string(value % 100);
}
