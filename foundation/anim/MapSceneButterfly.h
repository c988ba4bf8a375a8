#pragma once
#include "foundation/anim/MapSceneParticle.h"

// A butterfly of the quest map: it drops from 10 units above a point near the avatar, settles
// there, visits a few random points around it, then rises and is gone 3 s later. state is 1
// while it travels to a target, 0 once it has arrived; move_dTime is not used.
class MapSceneButterfly : public MapSceneFlyer {
public:
    static constexpr float kArrivedDistance = 0.2f;
    static constexpr float kLeaveSeconds = 3;

    void InitFromController(eng::Transform* playerTrans, MapSceneParticle::EndAction endAction);
    void Update() override;

private:
    eng::Routine UpdateCR();
};
