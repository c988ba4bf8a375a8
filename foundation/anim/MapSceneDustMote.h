#pragma once
#include "foundation/anim/MapSceneParticle.h"

// A dust mote of the quest map: it drifts sideways from a point near the avatar, bobbing up and
// down, for maxTime seconds.
class MapSceneDustMote : public eng::Behaviour {
public:
    eng::Vector2 start_dx, start_dy, start_dz;
    eng::Vector2 vel_dx;
    eng::Vector2 offsetSpeed_d;  // radians per second
    eng::Vector2 offsetAmt_d;
    float maxTime = 5;

    MapSceneParticle::EndAction action;
    eng::Vector3 vel;
    eng::Vector3 pos;
    bool hasStarted = false;
    float offsetSpeed = 0, offsetAmt = 0, offsetTimer = 0;

    void InitFromController(eng::Transform* playerTrans, MapSceneParticle::EndAction endAction);
    void Update() override;

private:
    eng::Routine UpdateCR();
};
