/*
 * Wraps the creature array as a record for the save tree.
 */
#pragma once
#include "foundation/state/SerializableCreatureArray.h"
#include "platform/io/Json.h"

struct SaveState_Creatures {
    SerializableCreatureArray creatures;
    RECORD(SaveState_Creatures, creatures)
};
