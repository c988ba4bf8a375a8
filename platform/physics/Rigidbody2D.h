#pragma once
#include "platform/engine/Object.h"
#include "platform/physics/BodyState.h"

namespace eng {
namespace detail {
struct World2D;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

// Moves its object by 2D physics in the x-y plane, with the 2D colliders on the object and below
// it as its shape. Dynamic and kinematic bodies write their transform's x, y and z rotation after
// each step (setting the transform in between moves the body there); a kinematic body moves
// only by its velocity. Velocities read as of the last step or as last set.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool simulated = true;
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;

    ~Rigidbody2D() override;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool k) { bodyType = k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
    Vector2 velocity() const { return state_.velocity; }
    void SetVelocity(Vector2 v) { state_.SetVelocity(v); }
    float angularVelocity() const { return state_.angularVelocity; }  // degrees per second
    void SetAngularVelocity(float w) { state_.SetAngularVelocity(w); }
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force) { state_.AddForce(force, Push(mode), mass); }
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force) { state_.AddTorque(torque, Push(mode), mass); }
    bool IsSleeping() const { return state_.sleeping; }
    bool IsAwake() const { return !state_.sleeping; }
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
    using State = detail::BodyState<Vector2, float>;
    static State::Push Push(ForceMode2D m) { return static_cast<State::Push>(m); }
    State state_;
    friend struct detail::World2D;
};

}  // namespace eng
