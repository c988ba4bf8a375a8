#pragma once
#include <string>

#include "platform/anim/Animation.h"
#include "platform/engine/GameObject.h"

// The player's avatar walking a quest map (and the city quest). Only its fields for now: the
// quest-map screens give it its walking and turning.
class UI_Quest_Avatar : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> camTarget;  // what the map cameras look at
    eng::Ref<eng::GameObject> innerGO;   // the turning model holder
    eng::Ref<eng::GameObject> shadowGO;  // optional ground shadow
    eng::Vector3 shadowOffset;
    float character_rot = 0;  // yaw in degrees
    float character_speed = 0;
    eng::Ref<eng::Animator> animator;  // the model's state machine
    static inline const int AnimFunction_Speed = eng::Animator::StringToHash("Speed");
    eng::Ref<eng::GameObject> avatar3D;  // the instantiated model
};
