/*
 * Scans the rows for a type and returns a pointer into the database's own vector, valid only while
 * that vector stays unchanged.
 */
#include "foundation/ui/ButtonsDB.h"

const StandardButtonDef* ButtonsDB::GetStandardButtonDef(StandardButtonType type) {
    ButtonsDB* db = Get();
    if (!db) return nullptr;
    for (const auto& def : db->standardButtonDefs)
        if (def.buttonType == type) return &def;
    return nullptr;
}
