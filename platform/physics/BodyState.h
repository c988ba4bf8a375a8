#pragma once
#include "platform/engine/GameObject.h"

namespace eng::detail {

struct World3D;
struct World2D;

// What a rigid-body component knows of its body between physics steps: the velocities of the
// last step (or as the game set them) and the pushes waiting for the next step. The physics
// world reads and clears the pending parts when it steps. Lin and Ang are the linear and
// angular value types (3D vectors, or a 2D vector and a float).
template <class Lin, class Ang>
struct BodyState {
    enum class Push { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

    Lin velocity{};
    Ang angularVelocity{};
    bool velocitySet = false, angularVelocitySet = false;
    Lin force{}, impulse{}, velocityChange{};
    Ang torque{}, angularImpulse{}, angularVelocityChange{};
    bool sleeping = false;
    int sleepRequest = 0;  // +1 sleep, -1 wake up

    void ClearPending() {
        velocitySet = angularVelocitySet = false;
        force = impulse = velocityChange = Lin{};
        torque = angularImpulse = angularVelocityChange = Ang{};
        sleepRequest = 0;
    }
};

// The controls that 3D and 2D rigid bodies share; Mode is the force-mode enumeration, whose
// values match BodyState::Push.
template <class Lin, class Ang, class Mode>
class RigidbodyBase : public Component {
public:
    float mass = 1.0f;

    Lin velocity() const { return state_.velocity; }
    void SetVelocity(Lin v) {
        state_.velocity = v;
        state_.velocitySet = true;
        state_.sleepRequest = -1;
    }
    Ang angularVelocity() const { return state_.angularVelocity; }
    void SetAngularVelocity(Ang w) {
        state_.angularVelocity = w;
        state_.angularVelocitySet = true;
        state_.sleepRequest = -1;
    }
    // Acts at the next step.
    void AddForce(Lin force, Mode mode = Mode::Force) {
        Accumulate(force, mode, state_.force, state_.impulse, state_.velocityChange);
    }
    void AddTorque(Ang torque, Mode mode = Mode::Force) {
        Accumulate(torque, mode, state_.torque, state_.angularImpulse, state_.angularVelocityChange);
    }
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

private:
    using State = BodyState<Lin, Ang>;
    template <class T>
    void Accumulate(T v, Mode mode, T& force, T& impulse, T& velocityChange) {
        switch (static_cast<typename State::Push>(mode)) {
            case State::Push::Force: force = force + v; break;
            case State::Push::Impulse: impulse = impulse + v; break;
            case State::Push::VelocityChange: velocityChange = velocityChange + v; break;
            case State::Push::Acceleration: force = force + v * mass; break;
        }
        state_.sleepRequest = -1;
    }
    State state_;
    friend struct World3D;
    friend struct World2D;
};

}  // namespace eng::detail
