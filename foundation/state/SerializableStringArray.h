/*
 * Saves def beside the strings, so growth after a load appends the same text.
 */
#pragma once
#include <string>

#include "foundation/state/SerializableArray.h"

class SerializableStringArray : public SerializableValueArray<std::string> {
public:
    using SerializableValueArray::SerializableValueArray;
    RECORD(SerializableStringArray, list, def)
};
