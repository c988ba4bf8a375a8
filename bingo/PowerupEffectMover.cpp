/*
 * Moves an effect along a line with a z offset from a curve, then reports its arrival once and
 * schedules its removal.
 */
#include "bingo/PowerupEffectMover.h"

#include <algorithm>

#include "foundation/core/CoroutineManager.h"
#include "foundation/core/ExtensionMethods.h"
#include "platform/engine/Time.h"

void PowerupEffectMover::InitFromController(eng::Vector3 start, eng::Vector3 end, std::function<void()> arrived) {
    reachedDestinationAction = std::move(arrived);
    transform()->localScale = eng::Vector3::one();
    toPos = end;
    fromPos = start;
    timer = 0;
}

void PowerupEffectMover::Update() {
    if (state != 0) return;
    // At 0.125 seconds a frame the timer gains 0.25, so the fourth frame arrives.
    timer += 2 * eng::Time::deltaTime();
    if (timer >= 1) {
        timer = 1;
        CoroutineManager::Inst()->StartCoroutine(DestroyLaterCR(gameObject()));
        if (meshGO) meshGO->SetActive(false);
        // Set before the callback runs, so later updates return early and cannot report a second
        // arrival.
        state = 1;
        if (reachedDestinationAction) reachedDestinationAction();
    }
    const float t = std::clamp(timer, 0.0f, 1.0f);
    eng::Vector3 p = fromPos + (toPos - fromPos) * t;
    p.z -= zCurve.Evaluate(t) * zCurveMultiplier;
    transform()->SetPosition(p);
}

eng::Routine PowerupEffectMover::DestroyLaterCR(eng::Ref<eng::GameObject> go) {
    co_await eng::WaitForSeconds(kDestroyAfterSeconds);
    if (go) ExtensionMethods::DestroyEdOrPlay(go.Get());
}
