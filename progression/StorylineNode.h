#pragma once
#include <string>
#include <vector>

#include "foundation/ui/StandardButtonType.h"
#include "platform/io/Json.h"

// An authored story or tutorial popup. Templates and sounds are named.
struct StorylineNode {
    std::string popupPrefab;  // UI_StorylinePopup template
    float popupDelaySeconds = 0;
    std::string popupSound;
    std::string featureOverlaySound;
    std::string featureOverlayPrefab;
    bool shouldShowOnlyOnce = false;
    std::string uniqueID;
    std::string titleText;
    std::vector<std::string> text;
    StandardButtonType standardButtonToHighlight = StandardButtonType::None;
    RECORD(StorylineNode, popupPrefab, popupDelaySeconds, popupSound, featureOverlaySound, featureOverlayPrefab,
           shouldShowOnlyOnce, uniqueID, titleText, text, standardButtonToHighlight)

    StorylineNode Clone() const { return *this; }
    // Each body line followed by a line break.
    std::string BodyText() const {
        std::string body;
        for (const auto& line : text) body += line + "\n";
        return body;
    }
};
