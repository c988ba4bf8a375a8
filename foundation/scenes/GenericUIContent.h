#pragma once
#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

class Buttoner;
namespace eng {
class ScrollRect;
}

// The shared screen templates (curtain, bars, standard buttons, generic popups, panels, toasts)
// and the menu background scene "menu_background", and the pieces they are made of, for the
// other subsystems' popups and screens that are built the same way.
namespace GenericUIContent {
void Register();
// A background scene's root: a BackgroundScene with one camera and nothing else to show.
eng::GameObject* BuildCameraBackground(const std::string& name);
// Registers a template; where names the registration in a duplicate-name message.
void RegisterTemplate(const std::string& name, std::function<eng::GameObject*()> build,
                      std::source_location where = std::source_location::current());

inline const eng::Color kDim{0, 0, 0, 0.6f};
inline const eng::Color kPanel{0.15f, 0.2f, 0.35f, 1};

// A UI node, without placement.
eng::GameObject* Node(const std::string& name, eng::Transform* parent = nullptr);
// A UI node that fills its parent.
eng::GameObject* Stretched(const std::string& name, eng::Transform* parent = nullptr);
// A UI node centred at position in parent.
eng::GameObject* Centred(const std::string& name, eng::Transform* parent, eng::Vector2 position, eng::Vector2 size);
eng::Image* AddImage(eng::GameObject* go, const std::string& sprite, eng::Color color = eng::Color::white(),
                     bool raycast = true);
// A centred label that lets touches through.
eng::Text* AddText(eng::GameObject* go, const std::string& text, int fontSize = 40);
eng::Text* MakeText(const std::string& name, eng::Transform* parent, const std::string& text, eng::Vector2 position,
                    eng::Vector2 size, int fontSize = 40);
// A popup root that fills its container, with its content panel in the middle.
eng::GameObject* PopupRoot(const std::string& name, eng::Vector2 panelSize, eng::Transform*& panel);
// An animated button with a label.
Buttoner* MakeButton(const std::string& name, eng::Transform* parent, const std::string& label, eng::Vector2 position,
                     eng::Vector2 size = {300, 120});
// A row of tabs of one group, centred on y, one step apart, each with its label.
void TabRow(eng::Transform* parent, int group, const std::vector<std::string>& labels, float y, eng::Vector2 size,
            float step, int fontSize);
// A vertical scroll view whose content, a column of its children, grows with them.
eng::ScrollRect* VerticalList(eng::Transform* parent, eng::Vector2 position, eng::Vector2 size, float spacing);
}  // namespace GenericUIContent
