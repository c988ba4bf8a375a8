#pragma once
#include <memory>

#include "economy/BoosterType.h"
#include "foundation/anim/Animer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

// A 3D card that shows one active booster: in the game it flies in from a start anchor to an end
// anchor; on a level-over prize card it is a plain badge.
class IngameBoostCard : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> boostIconMeshRenderer;
    eng::Ref<eng::Text> boostText;
    eng::Ref<KXAnim::Animer> ingameAppearAnimer;
    eng::Ref<KXAnim::Animer> ingameDisappearAnimer;
    std::shared_ptr<eng::Material> iconMaterial;
    BoosterType boosterType = BoosterType::None;

    // The appear animation's "mover1" and "mover2" commands follow the two anchors.
    void InitFromGame(BoosterType type, eng::Transform* startAnchor, eng::Transform* endAnchor);
    void InitFromEndCard(BoosterType type);
    void ExitFromGame();

private:
    void ShowBooster(BoosterType type);
};
