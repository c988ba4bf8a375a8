#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class Buttoner;

// Small builders for authoring screens in code: rectangles centred on their parent, labels,
// pictures and animated buttons, as the screens' scene builders lay them out.
namespace UIAuthoring {
// A screen scene's input dispatcher and its root: a full-screen canvas named name.
eng::GameObject* ScreenRoot(const std::string& name);
// A rectangle centred on the parent's centre, at position with size.
eng::GameObject* Node(const std::string& name, eng::Transform* parent, eng::Vector2 position, eng::Vector2 size);
// A rectangle that fills its parent.
eng::GameObject* Filled(const std::string& name, eng::Transform* parent);
eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vector2 position,
                 eng::Vector2 size = {900, 80}, int fontSize = 40);
eng::Image* Picture(const std::string& name, eng::Transform* parent, const std::string& sprite, eng::Vector2 position,
                    eng::Vector2 size, bool raycastTarget = false);
// An animated button with a centred label.
Buttoner* Button(const std::string& name, eng::Transform* parent, const std::string& label, eng::Vector2 position,
                 eng::Vector2 size = {300, 120});
}  // namespace UIAuthoring
