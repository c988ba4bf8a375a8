/*
 * Maps 0, 1 and 2 to pointers into this record, which last only as long as it does.
 */
#include "foundation/state/SaveState_StampCollection.h"

SerializableIntArray* SaveState_StampCollection::GetListByRarityIndex(int index) {
    switch (index) {
        case 0: return &stamps_common;
        case 1: return &stamps_unusual;
        case 2: return &stamps_rare;
        default: return nullptr;
    }
}
