/*
 * Decides when a rolling coin has come to rest and whether it lies near a prize card. Update
 * compares the body's speed from frame to frame, and after a long enough steady spell calls
 * TestHit, which reports the card to the controller. A coin without a prize stays until it passes
 * minZpos or grows too old. Collisions only produce sound and do not affect the state.
 */
#include "sidegames/CoinRollerCoin.h"

#include <cmath>

#include "economy/ConsumableAwardCard.h"
#include "foundation/audio/AudioSys.h"
#include "foundation/core/KXUtils.h"
#include "platform/engine/Time.h"
#include "sidegames/CoinRollerController.h"

void CoinRollerCoin::InitFromController(CoinRollerController* owner, float minZ) {
    controller = owner;
    minZpos = minZ;
    prevVel = 0;
    timer = 0;
    state = 0;
    stoppedTimer = 0;
}

void CoinRollerCoin::Update() {
    if (state == 99) {
        eng::Destroy(gameObject());
        return;
    }
    const float dt = eng::Time::deltaTime();
    const float speed = rb ? rb->velocity().magnitude() : 0;
    // Steady means an even speed, not standstill, so a coin carried along by the moving table
    // counts too.
    const bool steady = std::fabs(speed - prevVel) < minStopDistance;
    if (state == 0) {
        if (steady) {
            state = 1;
            stoppedTimer = 0;
        }
    } else if (state == 1) {
        if (!steady) {
            // The steady time must be unbroken: one unsteady frame returns to state 0, and the
            // next steady one starts the timer from zero.
            state = 0;
        } else {
            stoppedTimer += dt;
            if (stoppedTimer >= timeForStop) {
                if (TestHit()) {
                    // Won: the coin is gone, and so is the rest of its frame.
                    state = 99;
                    eng::Destroy(gameObject());
                    return;
                }
                // State 2 has no branch above, so a coin that missed is not tested again.
                state = 2;
            }
        }
    }
    prevVel = speed;
    if (transform()->position().z <= minZpos) state = 99;
    timer += dt;
    if (timer >= kMaxAgeSeconds) state = 99;
}

bool CoinRollerCoin::TestHit() {
    const eng::Vector3 at = transform()->position();
    for (auto* card : eng::FindObjectsOfType<ConsumableAwardCard>()) {
        const eng::Vector3 c = card->transform()->position();
        // Height is ignored: offsets of 0.3 and 0.4 give a distance of 0.5, within the default
        // reach of 0.6.
        const float dx = c.x - at.x, dz = c.z - at.z;
        if (std::sqrt(dx * dx + dz * dz) >= targetRadius) continue;
        if (auto* owner = controller.Get()) owner->HitTarget(card);
        GenParticles();
        return true;
    }
    return false;
}

void CoinRollerCoin::GenParticles() {
    if (!particlesPrefab) return;
    if (eng::GameObject* fx = eng::Instantiate(particlesPrefab)) fx->transform()->SetPosition(transform()->position());
}

void CoinRollerCoin::OnCollisionEnter(const eng::Collision&) {
    CoinRollerController* owner = controller.Get();
    AudioPlayerDef* sound = owner ? owner->coinCollisionSound.Get() : nullptr;
    const float speed = rb ? rb->velocity().magnitude() : 0;
    // A sound can only come from an owner, so owner is not null once the first test has passed.
    if (!sound || speed < owner->coinCollisionMinVel) return;
    const float v = KXUtils::ScaleToPreLimit(0, 1, owner->coinCollisionMinVel, owner->coinCollisionMaxVel, speed);
    AudioSys::Inst()->PlayClip(sound, v, -1, -1);
}
