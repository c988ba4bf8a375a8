#include "foundation/anim/MapSceneFirefly.h"

#include "foundation/core/KXRandom.h"

void MapSceneFirefly::InitFromController(eng::Transform* playerTrans, MapSceneParticle::EndAction endAction) {
    PlaceAround(playerTrans, std::move(endAction));
    eng::Routine life = UpdateCR();
    StartCoroutine(std::move(life));
    hasStarted = true;
}

void MapSceneFirefly::Update() {
    // Paused, it stands still, without jolts.
    if (hasStarted && state == 1) Fly();
}

eng::Routine MapSceneFirefly::UpdateCR() {
    state = 1;
    co_await eng::WaitForSeconds(kStepSeconds);
    const int n = KXRandom::RandBetweenInt(move_dNum);
    for (int i = 0; i < n; ++i) {
        toPos = NextTarget();
        state = 1;
        const float moveSeconds = KXRandom::RandBetweenFloat(move_dTime);
        co_await eng::WaitForSeconds(moveSeconds);
        state = 0;
        const float pauseSeconds = KXRandom::RandBetweenFloat(pause_dTime);
        co_await eng::WaitForSeconds(pauseSeconds);
    }
    // It only heads up when it made no moves: after a pause it stays put.
    toPos = LeavingTarget();
    co_await eng::WaitForSeconds(kStepSeconds);
    End();
}
