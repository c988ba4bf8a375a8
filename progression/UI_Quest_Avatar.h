#pragma once
#include <string>

#include "platform/anim/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

// The player's avatar walking a quest map (and the city quest): the selected avatar's model under
// a turning holder, its walk animation's speed and a shadow kept on the ground.
class UI_Quest_Avatar : public eng::Behaviour {
public:
    static constexpr float kTurnBlend = 0.3f;  // per call, not per second
    static constexpr float kShadowRayHeight = 10;

    eng::Ref<eng::Transform> camTarget;  // what the map cameras look at
    eng::Ref<eng::GameObject> innerGO;   // the turning model holder
    eng::Ref<eng::GameObject> shadowGO;  // optional ground shadow
    eng::Vector3 shadowOffset;
    float character_rot = 0;  // yaw in degrees
    float character_speed = 0;
    eng::Ref<eng::Animator> animator;  // the model's state machine
    static inline const int AnimFunction_Speed = eng::Animator::StringToHash("Speed");
    eng::Ref<eng::GameObject> avatar3D;  // the instantiated model

    void Start() override;
    void Set3DModel(const eng::Prefab& model);
    void RemoveOldModel();
    void SetAnimSpeed(float speed);
    // Each frame, from the map screen: animation speed, turning and the shadow.
    void UpdateFromController();
};
