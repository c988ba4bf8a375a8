#pragma once
#include "foundation/anim/MapSceneParticle.h"

// A firefly of the quest map: it drops toward a point near the avatar for 0.5 s, darts between
// random points around it with pauses (each move ends by time, not on arrival), then vanishes.
// state is 1 while it moves, 0 while it pauses.
class MapSceneFirefly : public MapSceneFlyer {
public:
    static constexpr float kStepSeconds = 0.5f;

    eng::Vector2 pause_dTime;  // the pause after each move

    void InitFromController(eng::Transform* playerTrans, MapSceneParticle::EndAction endAction);
    void Update() override;

private:
    eng::Routine UpdateCR();
};
