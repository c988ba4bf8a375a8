#pragma once
#include <functional>

#include "platform/anim/Curve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

// One power-up flight: 0.5 seconds in an arc from the ball to its target, then hidden, destroyed a
// second later.
class PowerupEffectMover : public eng::Behaviour {
public:
    eng::AnimationCurve zCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 0);
    float zCurveMultiplier = 0;
    eng::Ref<eng::GameObject> meshGO;

    eng::Vector3 fromPos;
    eng::Vector3 toPos;
    float timer = 0;
    int state = 0;  // 0 flying, 1 arrived
    std::function<void()> reachedDestinationAction;

    static constexpr float kDestroyAfterSeconds = 1;

    void InitFromController(eng::Vector3 start, eng::Vector3 end, std::function<void()> arrived);
    void Update() override;

private:
    static eng::Routine DestroyLaterCR(eng::Ref<eng::GameObject> go);
};
