/*
 * Makes a saved list of booster records; growth appends default ones, so list suffices.
 */
#pragma once
#include "foundation/state/SaveState_ActiveBooster.h"
#include "foundation/state/SerializableArray.h"

class SerializableActiveBoosterArray : public SerializableRecordArray<SaveState_ActiveBooster> {
public:
    RECORD(SerializableActiveBoosterArray, list)
};
