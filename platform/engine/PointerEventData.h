#pragma once
#include <optional>

#include "platform/engine/Math.h"

namespace eng {

class GameObject;

// What a pointer handler is told about a press, release, click or drag.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    int button = 0;  // 0 left / touch
    int clickCount = 1;
    GameObject* pointerPress = nullptr;
    // Where the ray under the pointer meets a 3D collider, when no UI element takes the point first.
    std::optional<Vector3> worldPosition;
};

}  // namespace eng
