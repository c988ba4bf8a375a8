#pragma once
#include "platform/engine/Object.h"

namespace eng {

// A camera: headless, the state the game sets (drawing order, culling mask, clear colour).
class Camera : public Behaviour {
public:
    // Cameras draw in increasing depth; interface cameras sit above the 3D backgrounds at -1.
    float depth = 0;
    int cullingMask = -1;
    Color backgroundColor = Color::black();
};

}  // namespace eng
