/*
 * Groups the default animation presets: a list for buttons, and a single preset each for overlays
 * and tabs. Button presets are found by index or by id, and the lookups hand out pointers into the
 * database itself, so edits through them change the stored preset.
 */
#pragma once
#include <string>
#include <vector>

#include "foundation/anim/Animer_Preset.h"
#include "foundation/core/DBBase.h"

// The id is the key for lookup by name and the text shown in selection lists.
struct ButtonerDatabasePreset {
    std::string id;
    DefRef<Animer_Preset> buttonerDefaultClick;
    DefRef<Animer_Preset> buttonerDefaultHighlight;
    eng::Color buttonColor = eng::Color::white();
    RECORD(ButtonerDatabasePreset, id, buttonerDefaultClick, buttonerDefaultHighlight, buttonColor)
    std::string ToString() const { return id; }
};

struct TabButtonerDatabasePreset {
    std::string id;
    DefRef<Animer_Preset> presetSelected;
    DefRef<Animer_Preset> presetDeselected;
    RECORD(TabButtonerDatabasePreset, id, presetSelected, presetDeselected)
};

struct OverlayerDatabasePreset {
    std::string id;
    DefRef<Animer_Preset> presetAppear;
    DefRef<Animer_Preset> presetDisappear;
    RECORD(OverlayerDatabasePreset, id, presetAppear, presetDisappear)
};

// The default presets that button, tab and panel definitions are authored from (authoring only).
class AnimerDatabase : public DBBase<AnimerDatabase> {
public:
    static constexpr const char* kTypeName = "AnimerDatabase";
    // Adding or removing entries can move the others, so don't keep a pointer from
    // GetButtonerPreset across such a change.
    std::vector<ButtonerDatabasePreset> buttonerPresets;
    OverlayerDatabasePreset overlayerPreset;
    TabButtonerDatabasePreset tabButtonerPreset;
    RECORD(AnimerDatabase, buttonerPresets, overlayerPreset, tabButtonerPreset)

    ButtonerDatabasePreset* GetButtonerPreset(int index);
    ButtonerDatabasePreset* GetButtonerPreset(const std::string& id);
    // Returns a signed count so that the index check compares int with int.
    int GetNumButtonerPresets() const { return static_cast<int>(buttonerPresets.size()); }
    std::vector<std::string> GetButtonerPresetSelectionsList() const;
    // Points to a member, so unlike the button lookups it is never null.
    OverlayerDatabasePreset* GetOverlayerPreset() { return &overlayerPreset; }
    TabButtonerDatabasePreset* GetTabButtonerPreset() { return &tabButtonerPreset; }
};
