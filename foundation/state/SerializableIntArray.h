/*
 * Saves def with the list, so later growth appends the same number.
 */
#pragma once

#include "foundation/state/SerializableArray.h"

class SerializableIntArray : public SerializableValueArray<int> {
public:
    using SerializableValueArray::SerializableValueArray;
    RECORD(SerializableIntArray, list, def)
};
