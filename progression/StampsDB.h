#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"
#include "progression/StampDef.h"

struct SaveState_StampCollection;

// The stamp kinds of each rarity, their titles and draw weights: content/defs/StampsDB.json. A
// kind is known by its rarity and its index in that rarity's list.
class StampsDB : public DBBase<StampsDB> {
public:
    static constexpr const char* kTypeName = "StampsDB";
    static constexpr int kNumRarities = 3;
    std::vector<StampDef> stampsDefsCommon;
    std::vector<StampDef> stampsDefsUnusual;
    std::vector<StampDef> stampsDefsRare;
    std::vector<std::string> rarityTitleList;
    std::vector<int> rarityList;
    RECORD(StampsDB, stampsDefsCommon, stampsDefsUnusual, stampsDefsRare, rarityTitleList, rarityList)
    // A title or weight list not of one entry per rarity is dropped with a log line: the panel
    // and the draw then fall back to none.
    void OnAfterRead();

    // The kinds of rarity 0, 1 or 2; none for another index.
    const std::vector<StampDef>* GetStampList(int rarityIndex) const;
    const std::vector<StampDef>* GetAll(StampRarity rarity) const { return GetStampList(static_cast<int>(rarity)); }
    // Every kind, common then unusual then rare.
    std::vector<StampDef> GetAll() const;

    // (rarity index, index in that rarity's list) drawn by the weights of rarityList.
    std::pair<int, int> GetRandomStamp() const;
    // The rarity a draw r from 0 to the weights' sum - 1 picks: the first whose running total
    // reaches r (so the first rarity has one chance more than its weight, the last one less);
    // -1 for no weights.
    static int RarityForDraw(const std::vector<int>& weights, int r);
    // One more owned of the kind; the saved list grows with zeros to reach it.
    static void AddStampToSaveState(int listIndex, int itemInList);

    // The value in cents of the owned stamps: each kind's value times its owned count, over the
    // indices both lists have. Summed in 64 bits, since another player's counts are untrusted; a
    // negative count adds nothing.
    static int64_t GetTotalOwnedValue();
    static int64_t GetTotalOwnedValue(const SaveState_StampCollection& stamps);
    // The same held to the int range, as the statistics, the save and the screens keep it.
    static int GetTotalOwnedValueCapped();
    static int GetTotalOwnedValueCapped(const SaveState_StampCollection& stamps);
    // A stamp's value as shown: below 100 the cents, else "{units}.{cents}" with the cents
    // without a leading zero (105 reads 1.5).
    static std::string ValueText(int value);
};
