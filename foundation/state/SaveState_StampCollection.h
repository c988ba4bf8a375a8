#pragma once
#include "foundation/state/SerializableIntArray.h"
#include "platform/io/Json.h"
#include "progression/StampRarity.h"

// Owned stamp counts by stamp index, one list per rarity.
struct SaveState_StampCollection {
    int numStamps = 0;
    SerializableIntArray stamps_common;
    SerializableIntArray stamps_unusual;
    SerializableIntArray stamps_rare;
    RECORD(SaveState_StampCollection, numStamps, stamps_common, stamps_unusual, stamps_rare)

    // None for a value that names no rarity.
    SerializableIntArray* GetListByRarityIndex(int index);
    SerializableIntArray* GetListByRarity(StampRarity rarity) { return GetListByRarityIndex(static_cast<int>(rarity)); }
};
