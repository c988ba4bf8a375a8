#pragma once
#include <cstdint>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {

// The 2D physics world (Box2D). It steps once per engine fixed step, after FixedUpdate; its
// settings return to their defaults when the engine is reset.
class Physics2D {
public:
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static bool autoSimulation();  // off: only Simulate steps the world
    static void SetAutoSimulation(bool on);
    static void Simulate(float step);
    static void SyncTransforms();
    static uint64_t stepCount();  // steps since the engine started
};

}  // namespace eng
