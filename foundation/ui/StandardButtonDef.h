#pragma once
#include <string>

#include "foundation/ui/StandardButtonType.h"
#include "platform/io/Json.h"

// One row of ButtonsDB: what a standard button of a type shows and what a press opens.
// The templates are named; they resolve through the engine's prefab registry.
struct StandardButtonDef {
    StandardButtonType buttonType = StandardButtonType::None;
    std::string displayName;
    std::string buttonPrefab;     // UI_StandardButton template
    std::string popupPrefab;      // UI_StandardPopup template, or ""
    std::string popupSceneName;   // overlay scene to open, or ""
    std::string switchSceneName;  // screen scene to switch to, or ""
    std::string parameter0;
    bool sendPlayFabEvent = false;
    RECORD(StandardButtonDef, buttonType, displayName, buttonPrefab, popupPrefab, popupSceneName, switchSceneName,
           parameter0, sendPlayFabEvent)

    std::string ToString() const { return ::ToString(buttonType); }
    const std::string& GetDisplayName() const { return displayName; }
};
