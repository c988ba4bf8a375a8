/*
 * Moves a piece of litter through one of two paths, driven by state in Step. A road piece waits
 * until StartPickup, then rises and spins until its timer runs down. A bin piece counts its timer
 * up instead, gliding from above the bin into it before its object is destroyed. In the resting
 * states Step does nothing.
 */
#include "progression/CityQuestLitterPickup.h"

#include <algorithm>

#include "foundation/core/KXRandom.h"
#include "platform/engine/Time.h"
#include "progression/CityQuestLitterBin.h"

void CityQuestLitterPickup::InitGraphics() {
    if (LitterGOs.empty()) return;
    const int pick = KXRandom::RandBetweenInt(0, static_cast<int>(LitterGOs.size()) - 1);
    for (size_t i = 0; i < LitterGOs.size(); ++i)
        if (auto* go = LitterGOs[i].Get()) go->SetActive(static_cast<int>(i) == pick);
    if (auto* go = LitterGOs[static_cast<size_t>(pick)].Get())
        go->transform()->localRotation = eng::Quaternion::Euler(0, KXRandom::RandBetweenFloat(0, 360), 0);
}

void CityQuestLitterPickup::InitFromController_Road() {
    InitGraphics();
    state = kOnRoad;
}

void CityQuestLitterPickup::InitFromController_MoveToBin(CityQuestLitterBin* target) {
    bin = target;
    InitGraphics();
    state = kFlyingToBin;
    timer = 0;
    timerMax = 1;
    const eng::Vector3 at = target ? target->transform()->position() : eng::Vector3{};
    startPos = at + eng::Vector3{0, 5, 0};
    endPos = at + eng::Vector3{0, 0.4f, 0};
    transform()->localScale = {0.4f, 0.4f, 0.4f};
    transform()->SetPosition(startPos);
}

void CityQuestLitterPickup::StartPickup() {
    state = kRising;
    // The rise lasts 3 seconds at 10 units a second, so the piece climbs about 30 units.
    timer = kRiseSeconds;
}

void CityQuestLitterPickup::Update() { Step(eng::Time::deltaTime()); }

void CityQuestLitterPickup::Step(float dt) {
    eng::Transform* t = transform();
    if (state == kRising) {
        t->localPosition += eng::Vector3{0, kRiseSpeed * dt, 0};
        timer -= dt;
        if (timer <= 0) state = kRisen;
        Spin(dt);
    } else if (state == kFlyingToBin) {
        timer += dt;
        if (timer >= timerMax) {
            timer = timerMax;
            eng::Destroy(gameObject());
            // Leaving kFlyingToBin keeps a further Step from destroying the object again.
            state = kInBin;
        }
        // At a timer of 0.25 out of 1, u is 0.25 and the height above the bin is 5 - 4.6 * 0.25 =
        // 3.85.
        const float u = timerMax > 0 ? std::clamp(timer / timerMax, 0.0f, 1.0f) : 1.0f;
        t->SetPosition(startPos + (endPos - startPos) * u);
        Spin(dt);
    }
}

void CityQuestLitterPickup::Spin(float dt) { transform()->Rotate({100 * dt, 200 * dt, 300 * dt}); }
