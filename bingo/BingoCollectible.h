#pragma once
#include <memory>

#include "bingo/BingoCardPickupType.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/media/MaterialPackerAsset.h"
#include "platform/anim/Curve.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/Renderer.h"

// A pick-up flying from a card tile to the pot in an arc, turning as it goes; it lasts 1 second.
class BingoCollectible : public eng::Behaviour {
public:
    DefRef<MaterialPackerAsset> packerAsset;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    eng::AnimationCurve zCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 0);
    float zCurveMultiplier = 0;
    eng::Vector3 toPos;
    eng::Vector3 fromPos;
    float timer = 0;
    int state = 0;  // 0 flying, 1 landed
    std::shared_ptr<eng::Material> newMaterial1;
    std::shared_ptr<eng::Material> newMaterial2;
    eng::Vector3 rotvel;

    // From a tile to the pot's inner point.
    void InitFromController(eng::Vector3 startPos, BingoCardPickupType pickupType);
    void Update() override;

private:
    void StartFlight();
    static eng::Routine DestroyLaterCR(eng::Ref<eng::GameObject> go);
};
