/*
 * Makes a saved list of creature records, with no def to store.
 */
#pragma once
#include "foundation/state/SaveState_Creature.h"
#include "foundation/state/SerializableArray.h"

class SerializableCreatureArray : public SerializableRecordArray<SaveState_Creature> {
public:
    RECORD(SerializableCreatureArray, list)
};
