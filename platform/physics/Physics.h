#pragma once
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LayerMask.h"

namespace eng {

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// The 3D physics world (Bullet). It steps once per engine fixed step, after FixedUpdate; its
// settings return to their defaults when the engine is reset.
class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << LayerMask::IgnoreRaycast);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The first collider along the ray within maxDistance on the mask's layers. A ray that
    // starts inside a collider doesn't hit that collider.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                             int layerMask = DefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = DefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
    }

    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    static bool autoSimulation();  // off: only Simulate steps the world
    static void SetAutoSimulation(bool on);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    // One step of the given length now.
    static void Simulate(float step);
    // Brings the world up to date with the transforms and settings without stepping.
    static void SyncTransforms();
    static uint64_t stepCount();  // steps since the engine started
};

}  // namespace eng
