/*
 * Sets up a power-up ball by looking up its material by type, and passes the animation work to the
 * shared set.
 */
#include "bingo/BingoRackBall_Powerup.h"

#include "foundation/core/ExtensionMethods.h"
#include "platform/engine/Time.h"

void BingoRackBall_Powerup::InitBallPowerup(int /*index*/, PowerupType type) {
    powerupType = type;
    anims.InitAll(this);
    // A type without an entry in the map keeps the material the renderer already has.
    auto it = powerupMaterials.find(type);
    if (meshRenderer && it != powerupMaterials.end()) meshRenderer->SetSharedMaterial(it->second);
}

void BingoRackBall_Powerup::DestroyBall() { ExtensionMethods::DestroyEdOrPlay(gameObject()); }

void BingoRackBall_Powerup::Update() { anims.Update(eng::Time::deltaTime()); }

std::vector<eng::frontend::LabelledQuad> BingoRackBall_Powerup::Quads() const {
    auto material = meshRenderer ? meshRenderer->sharedMaterial() : nullptr;
    // No label is given until there is a named material.
    if (!material || material->name.empty()) return {};
    return {{transform()->position(), material->name}};
}
