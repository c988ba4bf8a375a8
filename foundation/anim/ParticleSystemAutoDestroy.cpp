/*
 * Start measures the effect once and then splits by mode: Normal hands the wait to a coroutine,
 * while Pooled loads removeTimer and sets state, which lets Update count down. Update returns at
 * once unless state is 1.
 */
#include "foundation/anim/ParticleSystemAutoDestroy.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

float ParticleSystemAutoDestroy::Lifetime() const {
    float lifetime = kMinLifetime;
    // A duration of 2 s with a start lifetime of 1.5 s gives 3.5 s; without particle systems the
    // result stays at 1 s.
    for (auto* ps : GetComponentsInChildren<eng::ParticleSystem>(true))
        lifetime = std::max(lifetime, ps->main.duration + ps->main.startLifetime.constant());
    return lifetime;
}

void ParticleSystemAutoDestroy::Start() {
    const float lifetime = Lifetime();
    if (mode == Mode::Normal) {
        eng::Routine later = DestroyLaterCR(gameObject(), lifetime);
        StartCoroutine(std::move(later));
        return;
    }
    removeTimer = lifetime;
    state = 1;
}

eng::Routine ParticleSystemAutoDestroy::DestroyLaterCR(eng::Ref<eng::GameObject> go, float seconds) {
    co_await eng::WaitForSeconds(seconds);
    // The object can be gone after the wait, so the reference is tested before use.
    if (go) eng::Destroy(go);
}

void ParticleSystemAutoDestroy::Update() {
    if (state != 1) return;
    removeTimer -= eng::Time::deltaTime();
    if (removeTimer > 0) return;
    gameObject()->SetActive(false);
    eng::Log::Error("remove pooled");
    state = 0;
}
