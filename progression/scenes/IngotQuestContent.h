#pragma once
#include <string>

#include "platform/engine/GameObject.h"

class UI_IngotQuestPattern;

namespace IngotQuestContent {
constexpr const char* kRowTemplate = "patternUIItem";
constexpr const char* kClaimedPopupTemplate = "ingotClaimedPopup";

// The ingot screen, its pattern row and its claimed popup.
void RegisterScene();
// A 5x5 pattern picture of cells of the given size, centred at position.
UI_IngotQuestPattern* PatternPicture(const std::string& name, eng::Transform* parent, eng::Vector2 position, float cell,
                                     bool removeUnsetBlobs = true);
}  // namespace IngotQuestContent
