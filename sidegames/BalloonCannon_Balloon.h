#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

class BalloonCannonController;

// One balloon of the cloud: empty or holding a prize, wandering until its play is over, then
// flying off.
class BalloonCannon_Balloon : public eng::Behaviour {
public:
    std::vector<std::shared_ptr<eng::Material>> materials;  // looks of prize balloons
    std::shared_ptr<eng::Material> badMaterial;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    eng::Prefab popParticlesPrefab;
    eng::Prefab awardCard;
    eng::Vector3 pos;  // relative to the cloud's centre; written to the object each frame
    bool wasHit = false;
    int state = 0;  // 0 wandering, 1 flying away
    int type = -1;  // -1 empty, else the index of its prize material
    eng::Ref<BalloonCannonController> controller;
    std::shared_ptr<eng::Material> newMaterial;
    int index = 0;
    float timer = 0;
    eng::Vector3 moveVec, moveAcc;

    void InitFromController(BalloonCannonController* owner, int indexInCloud, bool isEmpty);
    void DoMovement();
    void PostUpdate();
    // Pops the balloon; true when it held a prize the play can give.
    bool WasHit();
    void SetNotHit();
    bool IsEmpty() const { return type < 0; }
};

// The cannon: the muzzle aims the shot.
class BalloonCannon_Cannon : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> launchPos;
    eng::Prefab fireParticles;
};

// The ball: flies straight on for its life.
class BalloonCannon_CannonBall : public eng::Behaviour {
public:
    static constexpr float kLifeSeconds = 5;

    eng::Vector3 vel;
    float timer = kLifeSeconds;

    void InitFromController(eng::Vector3 velocity);
    void Update() override;
};
