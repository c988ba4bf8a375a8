#pragma once
#include "platform/physics/BodyState.h"

namespace eng {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

// Moves its object by 2D physics in the x-y plane, with the 2D colliders on the object and below
// it as its shape. Dynamic and kinematic bodies write their transform's x, y and z rotation after
// each step (setting the transform in between moves the body there); a kinematic body moves
// only by its velocity. Velocities read as of the last step or as last set (angular ones in
// degrees per second); forces, torques and impulses act at the next step.
class Rigidbody2D : public detail::RigidbodyBase<Vector2, float, ForceMode2D> {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool simulated = true;
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;

    ~Rigidbody2D() override;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool k) { bodyType = k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

protected:
    void OnAttached() override;
};

}  // namespace eng
