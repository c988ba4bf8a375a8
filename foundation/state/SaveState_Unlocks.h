/*
 * Holds two separate id lists; indexing past the end of either makes it grow.
 */
#pragma once
#include "foundation/state/SerializableStringArray.h"
#include "platform/io/Json.h"

struct SaveState_Unlocks {
    SerializableStringArray unlockIDs;
    SerializableStringArray newlyUnlockedIDs;
    RECORD(SaveState_Unlocks, unlockIDs, newlyUnlockedIDs)
};
