/*
 * Saves def too; indexing gives a vector<bool> proxy, not a bool&.
 */
#pragma once

#include "foundation/state/SerializableArray.h"

class SerializableBoolArray : public SerializableValueArray<bool> {
public:
    using SerializableValueArray::SerializableValueArray;
    RECORD(SerializableBoolArray, list, def)
};
