#pragma once
#include <vector>

#include "platform/io/Json.h"

struct SaveState_StampAwardCollection {
    static constexpr int kNumRarities = 3;
    std::vector<int> typeNums = std::vector<int>(kNumRarities, 0);  // one counter per stamp rarity
    RECORD(SaveState_StampAwardCollection, typeNums)
    // The counters are looked up by rarity, so a short list from a file is padded with zeros.
    void OnAfterRead() {
        if (typeNums.size() < kNumRarities) typeNums.resize(kNumRarities, 0);
    }
};
