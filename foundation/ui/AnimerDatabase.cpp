/*
 * Looks up button presets by position or id, giving null when there is no match.
 */
#include "foundation/ui/AnimerDatabase.h"

ButtonerDatabasePreset* AnimerDatabase::GetButtonerPreset(int index) {
    if (index < 0 || index >= GetNumButtonerPresets()) return nullptr;
    return &buttonerPresets[static_cast<size_t>(index)];
}

// If two presets share an id, the earlier one wins, and the later can be reached only by index.
ButtonerDatabasePreset* AnimerDatabase::GetButtonerPreset(const std::string& id) {
    for (auto& p : buttonerPresets)
        if (p.id == id) return &p;
    return nullptr;
}

std::vector<std::string> AnimerDatabase::GetButtonerPresetSelectionsList() const {
    std::vector<std::string> out;
    for (auto& p : buttonerPresets) out.push_back(p.id);
    return out;
}
