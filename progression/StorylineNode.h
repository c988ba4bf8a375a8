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

    // A run-time copy (its own body list) whose title and body the caller may change.
    StorylineNode Clone() const { return *this; }
    void ResetBodyText() { text = {}; }
    void AddBodyTextLine(const std::string& line) { text.push_back(line); }
    const std::string& GetTitleText() const { return titleText; }
    void SetTitleText(const std::string& title) { titleText = title; }
    const std::vector<std::string>& GetText() const { return text; }
    // Authoring tools: the title or a body line contains the filter.
    bool TitleOrBodyContains(const std::string& filter, bool ignoreCase) const;
    // Authoring check: a node shown only once needs an id.
    bool IsValidForShowOnlyOnce() const { return !shouldShowOnlyOnce || !uniqueID.empty(); }
    // Each body line followed by a line break.
    std::string BodyText() const {
        std::string body;
        for (const auto& line : text) body += line + "\n";
        return body;
    }
};
