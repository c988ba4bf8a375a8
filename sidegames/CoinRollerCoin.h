#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

class CoinRollerController;

// A floor segment of the moving table: the markers its prize targets lie on.
class CoinRollerRectFloor : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> markers;
    eng::Ref<eng::Rigidbody> rb;
};

// A launched coin: rolls, settles, and wins the first prize card within its reach.
class CoinRollerCoin : public eng::Behaviour, public eng::CollisionListener {
public:
    static constexpr float kMaxAgeSeconds = 20;

    eng::Ref<eng::Rigidbody> rb;
    float timeForStop = 0.25f;
    float minStopDistance = 0.05f;
    eng::Prefab particlesPrefab;
    float targetRadius = 0.6f;
    int state = 0;  // 0 rolling, 1 settling, 2 settled without prize, 99 to be removed
    float stoppedTimer = 0;
    float prevVel = 0;
    float timer = 0;
    eng::Ref<CoinRollerController> controller;
    float minZpos = -10;

    void InitFromController(CoinRollerController* owner, float minZ);
    void Update() override;
    bool TestHit();
    void GenParticles();
    void OnCollisionEnter(const eng::Collision& collision) override;
};
