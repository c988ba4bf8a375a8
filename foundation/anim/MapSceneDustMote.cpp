/*
 * InitFromController draws the mote's values and starts its lifetime routine; Update then moves it
 * until UpdateCR ends it, whatever its position.
 */
#include "foundation/anim/MapSceneDustMote.h"

#include <cmath>

#include "foundation/core/KXRandom.h"
#include "platform/engine/Time.h"

void MapSceneDustMote::InitFromController(eng::Transform* playerTrans, MapSceneParticle::EndAction endAction) {
    action = std::move(endAction);
    offsetSpeed = KXRandom::RandBetweenFloat(offsetSpeed_d);
    offsetAmt = KXRandom::RandBetweenFloat(offsetAmt_d);
    offsetTimer = KXRandom::RandBetweenFloat(0, 999);  // a random phase
    pos = playerTrans->position() + MapSceneParticle::Draw(start_dx, start_dy, start_dz);
    vel = {KXRandom::RandBetweenFloat(vel_dx), 0, 0};
    transform()->SetPosition(pos);
    eng::Routine life = UpdateCR();
    StartCoroutine(std::move(life));
    hasStarted = true;
}

void MapSceneDustMote::Update() {
    if (!hasStarted) return;
    const float dt = eng::Time::deltaTime();
    pos += vel * dt;
    offsetTimer += dt;
    // The bob is added to the shown position and not to pos, so it cannot build up. With offsetAmt
    // 0.5 and offsetSpeed 2, the mote swings 0.5 either way about every 3.14 s.
    transform()->SetPosition({pos.x, pos.y + offsetAmt * std::sin(offsetTimer * offsetSpeed), pos.z});
}

eng::Routine MapSceneDustMote::UpdateCR() {
    co_await eng::WaitForSeconds(maxTime);
    StopAllCoroutines();
    if (auto end = action) end();
    eng::Destroy(gameObject());
}
