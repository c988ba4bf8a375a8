#pragma once
#include "platform/engine/Math.h"

// A saved local position and rotation (Euler degrees); the chest-opening screen places each chest
// model with one.
struct PosRot {
    eng::Vector3 pos;
    eng::Vector3 rot{0, 180, 0};
};
