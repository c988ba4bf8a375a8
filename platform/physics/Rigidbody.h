#pragma once
#include "platform/engine/Object.h"
#include "platform/physics/BodyState.h"

namespace eng {
namespace detail {
struct World3D;
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Moves its object by 3D physics, with the colliders on the object and below it as its shape.
// The body's origin is the object's origin. A kinematic body follows its transform and pushes
// others; a dynamic body writes its transform after each step (setting the transform in between
// moves the body there). Velocities read as of the last step or as last set; forces, torques and
// impulses act at the next step.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;          // linear damping per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;

    ~Rigidbody() override;

    Vector3 velocity() const { return state_.velocity; }
    void SetVelocity(Vector3 v) { state_.SetVelocity(v); }
    Vector3 angularVelocity() const { return state_.angularVelocity; }  // radians per second
    void SetAngularVelocity(Vector3 w) { state_.SetAngularVelocity(w); }
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force) { state_.AddForce(force, Push(mode), mass); }
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force) { state_.AddTorque(torque, Push(mode), mass); }
    bool IsSleeping() const { return state_.sleeping; }
    void Sleep() {
        state_.sleeping = true;
        state_.sleepRequest = 1;
    }
    void WakeUp() {
        state_.sleeping = false;
        state_.sleepRequest = -1;
    }

protected:
    void OnAttached() override;

private:
    using State = detail::BodyState<Vector3, Vector3>;
    static State::Push Push(ForceMode m) { return static_cast<State::Push>(m); }
    State state_;
    friend struct detail::World3D;
};

}  // namespace eng
