#pragma once

namespace eng::detail {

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

    void SetVelocity(Lin v) {
        velocity = v;
        velocitySet = true;
        sleepRequest = -1;
    }
    void SetAngularVelocity(Ang w) {
        angularVelocity = w;
        angularVelocitySet = true;
        sleepRequest = -1;
    }
    void AddForce(Lin f, Push mode, float mass) {
        switch (mode) {
            case Push::Force: force = force + f; break;
            case Push::Impulse: impulse = impulse + f; break;
            case Push::VelocityChange: velocityChange = velocityChange + f; break;
            case Push::Acceleration: force = force + f * mass; break;
        }
        sleepRequest = -1;
    }
    void AddTorque(Ang t, Push mode, float mass) {
        switch (mode) {
            case Push::Force: torque = torque + t; break;
            case Push::Impulse: angularImpulse = angularImpulse + t; break;
            case Push::VelocityChange: angularVelocityChange = angularVelocityChange + t; break;
            case Push::Acceleration: torque = torque + t * mass; break;
        }
        sleepRequest = -1;
    }
    void ClearPending() {
        velocitySet = angularVelocitySet = false;
        force = impulse = velocityChange = Lin{};
        torque = angularImpulse = angularVelocityChange = Ang{};
        sleepRequest = 0;
    }
};

}  // namespace eng::detail
