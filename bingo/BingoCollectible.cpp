/*
 * Flies a collected item from a start to an end point in one second, spinning on the way. Either
 * InitFromController variant sets the picture and the end points, then StartFlight resets the
 * clock and draws a random spin and arc height. Update moves the object while state is 0; on
 * arrival it sets state to 1, removes the mesh object and has the whole object destroyed a second
 * later.
 */
#include "bingo/BingoCollectible.h"

#include <algorithm>

#include "bingo/BingoLinks.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/ExtensionMethods.h"
#include "foundation/core/KXRandom.h"
#include "platform/engine/Time.h"

void BingoCollectible::InitFromController(eng::Vector3 startPos, BingoCardPickupType pickupType) {
    transform()->localScale = {0.5f, 0.5f, 0.5f};
    labelItem_ = static_cast<int>(pickupType);
    // Other kinds keep the material already on the renderer.
    if (pickupType == BingoCardPickupType::Ticket || pickupType == BingoCardPickupType::Token)
        newMaterial1 = ShowAtlasItem(pickupType == BingoCardPickupType::Token ? 1 : 0);
    BingoLinks* links = BingoLinks::Inst();
    // Without a chest position the flight heads for the world origin, shifted by the same z
    // offset.
    toPos = (links && links->chestInnerPos) ? links->chestInnerPos->position() : eng::Vector3{};
    toPos.z -= 0.5f;
    fromPos = startPos;
    StartFlight();
}

void BingoCollectible::InitFromController_EndLevel(eng::Vector3 startPos, eng::Vector3 endPos, int pickupIndex) {
    labelItem_ = pickupIndex;
    // Item 2 keeps the renderer's own material, though its label still comes from the atlas.
    if (pickupIndex != 2) newMaterial2 = ShowAtlasItem(pickupIndex);
    fromPos = startPos;
    toPos = endPos;
    StartFlight();
}

// Works on a copy of the shared material, so other objects using it keep their picture. Offset and
// scale cut the item out of the atlas: one from (0.25, 0.5) to (0.5, 0.75) gets offset (0.25, 0.5)
// and scale 0.25. Null without an atlas or renderer.
std::shared_ptr<eng::Material> BingoCollectible::ShowAtlasItem(int itemIndex) {
    MaterialPackerAsset* atlas = packerAsset.Get();
    if (!atlas || !meshRenderer) return nullptr;
    const MaterialPackerItem& item = atlas->GetItem(itemIndex);
    auto shared = meshRenderer->sharedMaterial();
    auto material = shared ? std::make_shared<eng::Material>(*shared) : std::make_shared<eng::Material>();
    material->SetMainTexture(atlas->GetPackTexture());
    material->SetMainTextureOffset(item.uv0);
    const float w = item.uv1.x - item.uv0.x;  // square items: one scale for both axes
    material->SetMainTextureScale({w, w});
    meshRenderer->SetSharedMaterial(material);
    return material;
}

std::vector<eng::frontend::LabelledQuad> BingoCollectible::Quads() const {
    const MaterialPackerAsset* atlas = packerAsset.Get();
    // Landed items and item numbers outside the atlas, such as -1 for None, show no label.
    if (state != 0 || !meshRenderer || !atlas || labelItem_ < 0 || labelItem_ >= atlas->GetNumSprites()) return {};
    const auto& item = atlas->GetItem(labelItem_);
    return {{transform()->position(), item.label, false, -1, item.legend}};
}

void BingoCollectible::OnDestroy() {
    newMaterial1.reset();
    newMaterial2.reset();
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
        // Runs on the manager and holds only a reference to the object, so it doesn't depend on
        // this component. Setting state to 1 below keeps it from being started twice.
        CoroutineManager::Inst()->StartCoroutine(DestroyLaterCR(gameObject()));
        state = 1;
    }
    const float t = std::clamp(timer, 0.0f, 1.0f);
    eng::Vector3 p = fromPos + (toPos - fromPos) * t;
    // The curve bends the straight path along z: where it gives 1 and the multiplier is 8, the
    // item is 8 below the line in z. The arrival frame still gets here, with t at exactly 1.
    p.z -= zCurve.Evaluate(t) * zCurveMultiplier;
    transform()->SetPosition(p);
}

eng::Routine BingoCollectible::DestroyLaterCR(eng::Ref<eng::GameObject> go) {
    co_await eng::WaitForSeconds(1);
    // The object may already have been destroyed during the wait.
    if (go) ExtensionMethods::DestroyEdOrPlay(go.Get());
}
