#include "bingo/BingoCollectible.h"

#include <algorithm>

#include "bingo/BingoLinks.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/ExtensionMethods.h"
#include "foundation/core/KXRandom.h"
#include "platform/engine/Time.h"

void BingoCollectible::InitFromController(eng::Vector3 startPos, BingoCardPickupType pickupType) {
    transform()->localScale = {0.5f, 0.5f, 0.5f};
    if (pickupType == BingoCardPickupType::Ticket || pickupType == BingoCardPickupType::Token) {
        MaterialPackerAsset* atlas = packerAsset.Get();
        if (atlas && meshRenderer) {
            const MaterialPackerItem& item = atlas->GetItem(pickupType == BingoCardPickupType::Token ? 1 : 0);
            auto shared = meshRenderer->sharedMaterial();
            newMaterial1 = shared ? std::make_shared<eng::Material>(*shared) : std::make_shared<eng::Material>();
            newMaterial1->SetMainTexture(atlas->GetPackTexture());
            newMaterial1->SetMainTextureOffset(item.uv0);
            const float w = item.uv1.x - item.uv0.x;
            newMaterial1->SetMainTextureScale({w, w});
            meshRenderer->SetSharedMaterial(newMaterial1);
        }
    }
    BingoLinks* links = BingoLinks::Inst();
    toPos = (links && links->chestInnerPos) ? links->chestInnerPos->position() : eng::Vector3{};
    toPos.z -= 0.5f;
    fromPos = startPos;
    StartFlight();
}

void BingoCollectible::StartFlight() {
    timer = 0;
    state = 0;
    zCurveMultiplier = KXRandom::RandBetweenFloat(5, 10);
    rotvel = {KXRandom::RandNegate(KXRandom::RandBetweenFloat(90, 360)),
              KXRandom::RandNegate(KXRandom::RandBetweenFloat(90, 360)),
              KXRandom::RandNegate(KXRandom::RandBetweenFloat(90, 360))};
}

void BingoCollectible::Update() {
    if (state != 0) return;
    const float dt = eng::Time::deltaTime();
    transform()->Rotate(rotvel * dt);
    timer += dt;
    if (timer >= 1) {
        timer = 1;
        if (meshRenderer) ExtensionMethods::DestroyEdOrPlay(meshRenderer->gameObject());
        CoroutineManager::Inst()->StartCoroutine(DestroyLaterCR(gameObject()));
        state = 1;
    }
    const float t = std::clamp(timer, 0.0f, 1.0f);
    eng::Vector3 p = fromPos + (toPos - fromPos) * t;
    p.z -= zCurve.Evaluate(t) * zCurveMultiplier;
    transform()->SetPosition(p);
}

eng::Routine BingoCollectible::DestroyLaterCR(eng::Ref<eng::GameObject> go) {
    co_await eng::WaitForSeconds(1);
    if (go) ExtensionMethods::DestroyEdOrPlay(go.Get());
}
