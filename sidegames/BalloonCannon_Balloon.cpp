/*
 * Takes a balloon from setup through wandering to either a pop or a flight upward, and moves the
 * fired ball. InitFromController copies the object's local position into pos; DoMovement then
 * changes only pos, and PostUpdate writes it to the transform. The moving spot is therefore not on
 * the object until PostUpdate has run after DoMovement. WasHit pops the balloon and tells its
 * caller whether a prize goes with it, which depends on the controller's winDefs being filled
 * before the hit.
 */
#include "sidegames/BalloonCannon_Balloon.h"

#include "economy/ConsumableAwardCard.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/KXRandom.h"
#include "platform/engine/Time.h"
#include "sidegames/BalloonCannonController.h"

void BalloonCannon_Balloon::InitFromController(BalloonCannonController* owner, int indexInCloud, bool isEmpty) {
    controller = owner;
    index = indexInCloud;
    pos = transform()->localPosition;
    std::shared_ptr<eng::Material> chosen;
    if (isEmpty || materials.empty()) {
        // A cloud without prize looks shows its prize balloons as empty ones too; the content
        // check at load names that.
        type = isEmpty ? -1 : 0;
        chosen = badMaterial;
    } else {
        // The index cycles through the looks: with 3 materials, balloon 7 gets type 1.
        type = indexInCloud % static_cast<int>(materials.size());
        chosen = materials[static_cast<size_t>(type)];
    }
    if (chosen) {
        newMaterial = std::make_shared<eng::Material>(*chosen);
        if (auto* mr = meshRenderer.Get()) mr->SetMaterial(newMaterial);
    }
    // A timer of zero makes the first DoMovement pick a direction at once.
    timer = 0;
    moveVec = {};
    wasHit = false;
    state = 0;
}

void BalloonCannon_Balloon::DoMovement() {
    const float dt = eng::Time::deltaTime();
    if (state == 0) {
        timer -= dt;
        if (timer <= 0) {
            BalloonCannonController* c = controller.Get();
            // Without a controller there are no limits to draw from, so the balloon keeps its last
            // velocity.
            if (c) {
                timer = KXRandom::RandBetweenFloat(c->moveTime0, c->moveTime1);
                moveVec.x = KXRandom::RandNegate(KXRandom::RandBetweenFloat(c->moveVel0, c->moveVel1));
                moveVec.y = KXRandom::RandNegate(KXRandom::RandBetweenFloat(c->moveVel0, c->moveVel1));
                moveVec.z = KXRandom::RandNegate(KXRandom::RandBetweenFloat(c->moveVel0, c->moveVel1));
            }
        }
        pos = pos + moveVec * dt;
        return;
    }
    // Velocity is advanced before position: after SetNotHit, a step of 0.1 s raises the speed from
    // 10 to 10.1 and the balloon by 1.01.
    moveVec = moveVec + moveAcc * dt;
    pos = pos + moveVec * dt;
}

void BalloonCannon_Balloon::PostUpdate() { transform()->localPosition = pos; }

void BalloonCannon_Balloon::SetNotHit() {
    moveVec = {0, 10, 0};
    moveAcc = {0, 1, 0};
    state = 1;
}

bool BalloonCannon_Balloon::WasHit() {
    wasHit = true;
    const eng::Vector3 where = transform()->position();
    if (popParticlesPrefab)
        if (eng::GameObject* fx = eng::Instantiate(popParticlesPrefab)) fx->transform()->SetPosition(where);
    BalloonCannonController* c = controller.Get();
    // A prize balloon whose table draws nothing has nothing to give: it pops as an empty one.
    const bool prize = !IsEmpty() && c && !c->winDefs.empty();
    if (!prize) {
        if (c)
            if (auto* s = c->balloonPopSound_Fail.Get()) s->Play();
    } else {
        if (awardCard)
            if (eng::GameObject* go = eng::Instantiate(awardCard)) {
                go->transform()->SetPosition(where);
                go->transform()->localScale = {1, 1, 1};
                if (auto* card = go->GetComponent<ConsumableAwardCard>()) {
                    // The prize test above guarantees that entry 0 exists. The result stays true
                    // even when no card could be created.
                    card->InitFromController(nullptr, c->winDefs[0], 0);
                    card->SetVisible();
                }
            }
        if (auto* s = c->balloonPopSound.Get()) s->Play();
    }
    eng::Destroy(gameObject());
    return prize;
}

void BalloonCannon_CannonBall::InitFromController(eng::Vector3 velocity) {
    vel = velocity;
    timer = kLifeSeconds;
}

void BalloonCannon_CannonBall::Update() {
    const float dt = eng::Time::deltaTime();
    transform()->SetPosition(transform()->position() + vel * dt);
    timer -= dt;
    if (timer <= 0) eng::Destroy(gameObject());
}
