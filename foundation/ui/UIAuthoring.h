#pragma once
#include <string>
#include <vector>

#include "foundation/ui/StandardButtonType.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class Buttoner;
class UI_GenericSetup;
namespace eng {
class ScrollRect;
}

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
// A full-screen picture behind everything else, which takes no touch.
eng::Image* Background(eng::Transform* parent, const std::string& sprite, eng::Color color);
// A vertical scroll list filling the parent inside the margins: its content (the rows' parent)
// is anchored at the top, stacks its rows with spacing and grows to fit them.
eng::ScrollRect* VerticalScrollList(const std::string& name, eng::Transform* parent, float left, float bottom,
                                    float right, float top, float spacing);
// The same sideways: its content is anchored at the left, lines its items up with spacing
// (centred in height) and grows to fit them.
eng::ScrollRect* HorizontalScrollList(const std::string& name, eng::Transform* parent, float left, float bottom,
                                      float right, float top, float spacing);
// A screen's bars and popups under a holder of their own, so that rebuilding them leaves the
// panels alone; made after the panels, it is drawn over them. Not built yet: the screen's
// controller calls InitFromController.
UI_GenericSetup* Furniture(eng::Transform* parent, const std::string& title, std::vector<StandardButtonType> top,
                           std::vector<StandardButtonType> bottom);
}  // namespace UIAuthoring
