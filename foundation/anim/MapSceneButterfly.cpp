/*
 * UpdateCR and Update take turns through state: the routine sets a target and 1, then waits until
 * Update reports arrival with 0.
 */
#include "foundation/anim/MapSceneButterfly.h"

#include "foundation/core/KXRandom.h"
#include "platform/engine/Time.h"

void MapSceneButterfly::InitFromController(eng::Transform* playerTrans, MapSceneParticle::EndAction endAction) {
    PlaceAround(playerTrans, std::move(endAction));
    // Reset before the life cycle starts, so its first wait really lasts until the butterfly has
    // come down to its centre.
    state = 0;
    eng::Routine life = UpdateCR();
    StartCoroutine(std::move(life));
    hasStarted = true;
}

void MapSceneButterfly::Update() {
    if (!hasStarted) return;
    pos = MapSceneParticle::MoveTowards(pos, toPos, maxSpeed * eng::Time::deltaTime());
    // Tested before the jolt is added, so a large judder cannot hide an arrival.
    if (eng::Vector3::Distance(pos, toPos) < kArrivedDistance) state = 0;
    pos += MapSceneParticle::Jolt(judder);
    transform()->SetPosition(pos);
}

eng::Routine MapSceneButterfly::UpdateCR() {
    state = 1;
    while (state != 0) co_await eng::EndOfFrame();
    const int n = KXRandom::RandBetweenInt(move_dNum);
    for (int i = 0; i < n; ++i) {
        toPos = NextTarget();
        state = 1;
        while (state != 0) co_await eng::EndOfFrame();
    }
    toPos = LeavingTarget();
    // The last leg is timed, not awaited: at maxSpeed 1 the butterfly climbs about 3 of the 100
    // units.
    co_await eng::WaitForSeconds(kLeaveSeconds);
    End();
}
