/*
 * Makes a saved list of currency records that grows with default-built items.
 */
#pragma once
#include "foundation/state/SaveState_CurrencyItem.h"
#include "foundation/state/SerializableArray.h"

class SerializableCurrencyItemArray : public SerializableRecordArray<SaveState_CurrencyItem> {
public:
    RECORD(SerializableCurrencyItemArray, list)
};
