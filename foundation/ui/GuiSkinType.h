#pragma once
#include <string>

#include "foundation/core/DefLibrary.h"

// A kind of skinned image (a button background, a highlight ...). It has no fields: its asset
// name, beginning with "GuiSkinType_", identifies it.
struct GuiSkinType {
    std::string assetName;
    RECORD(GuiSkinType)
    std::string ToString() const { return assetName; }
};

// Two skin-type references name the same kind (an unresolved reference matches nothing).
inline bool SameSkinType(const DefRef<GuiSkinType>& a, const DefRef<GuiSkinType>& b) {
    auto* x = a.Get();
    return x && x == b.Get();
}
