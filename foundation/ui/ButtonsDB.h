#pragma once
#include <vector>

#include "foundation/core/DBBase.h"
#include "foundation/ui/StandardButtonDef.h"

// The standard button definitions, one row per type.
class ButtonsDB : public DBBase<ButtonsDB> {
public:
    static constexpr const char* kTypeName = "ButtonsDB";

    std::vector<StandardButtonDef> standardButtonDefs;
    RECORD(ButtonsDB, standardButtonDefs)

    // The first row of the type; none when there is none (or the database can't be loaded).
    static const StandardButtonDef* GetStandardButtonDef(StandardButtonType type);
};
