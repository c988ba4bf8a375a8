#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

class Buttoner;

// Registers the shared screen templates (curtain, bars, standard buttons, popups, panels, toasts)
// and the menu background scene "menu_background" with the engine.
void RegisterGenericUIContent();

// The pieces the shared templates are made of, for screens that build their own UI the same way.
namespace GenericUIContent {
// A UI node centred at position in parent.
eng::GameObject* Centred(const std::string& name, eng::Transform* parent, eng::Vector2 position, eng::Vector2 size);
// An animated button with a label.
Buttoner* MakeButton(const std::string& name, eng::Transform* parent, const std::string& label, eng::Vector2 position,
                     eng::Vector2 size = {300, 120});
eng::Text* MakeText(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vector2 position,
                    eng::Vector2 size, int fontSize = 40);
}  // namespace GenericUIContent
