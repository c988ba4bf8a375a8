#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace GameEventContent {
// The game event's screen.
void RegisterScene();
// The event's icon, hidden until the event's pick-ups are on the cards; placed by the screens
// that show it (the pre-level screen).
void AddAvailableIcon(eng::Transform* parent, eng::Vector2 position);
}  // namespace GameEventContent
