#pragma once
#include <map>
#include <memory>

#include "bingo/BingoRackBallAnims.h"
#include "bingo/IBingoRackBall.h"
#include "economy/PowerupType.h"
#include "foundation/anim/Animer_Base.h"
#include "platform/frontend/ScreenGrid.h"
#include "platform/render/Renderer.h"

// A power-up ball of the rack; its effect starts when it leaves the rack.
class BingoRackBall_Powerup : public Animer_Base, public IBingoRackBall, public eng::frontend::LabelledQuads {
public:
    BingoRackBallAnims anims;
    // The ball's material for each power-up type that can be drawn.
    std::map<PowerupType, std::shared_ptr<eng::Material>> powerupMaterials;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    PowerupType powerupType = PowerupType::None;

    void InitBallPowerup(int index, PowerupType type);
    void PlayAnim(int index, float callSpeedModifier) override { anims.Play(this, index, callSpeedModifier); }
    void DestroyBall() override;
    BingoBagItemType GetBallType() const override { return BingoBagItemType::Powerup; }
    void Update() override;

    // The ball's material name ("Power-up: Double Daub").
    std::vector<eng::frontend::LabelledQuad> Quads() const override;
};
