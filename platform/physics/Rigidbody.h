#pragma once
#include "platform/physics/BodyState.h"

namespace eng {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Moves its object by 3D physics, with the colliders on the object and below it as its shape.
// The body's origin is the object's origin. A kinematic body follows its transform and pushes
// others; one given a velocity moves by it at each step instead (a conveyor's surface), and setting
// its transform then puts it there without speed for that step; a dynamic body writes its transform after each step (setting the transform in between
// moves the body there). Velocities read as of the last step or as last set (angular ones in
// radians per second); forces, torques and impulses act at the next step.
class Rigidbody : public detail::RigidbodyBase<Vector3, Vector3, ForceMode> {
public:
    float drag = 0.0f;  // linear damping per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

    ~Rigidbody() override;

protected:
    void OnAttached() override;
};

}  // namespace eng
