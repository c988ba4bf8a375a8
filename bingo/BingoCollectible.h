#pragma once
#include <memory>

#include "bingo/BingoCardPickupType.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/media/MaterialPackerAsset.h"
#include "platform/anim/Curve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/frontend/ScreenGrid.h"
#include "platform/render/Renderer.h"

// A pick-up flying in an arc, turning as it goes, from a card tile to the pot or from the pot to a
// prize card; a flight lasts 1 second.
class BingoCollectible : public eng::Behaviour, public eng::frontend::LabelledQuads {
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
    // From the pot to a prize card of the level over; pickupIndex picks the atlas item (2 keeps
    // the template's own material).
    void InitFromController_EndLevel(eng::Vector3 startPos, eng::Vector3 endPos, int pickupIndex);
    void Update() override;
    void OnDestroy() override;

    // While it flies, the terminal shows the label of the atlas item it stands for.
    std::vector<eng::frontend::LabelledQuad> Quads() const override;

private:
    void StartFlight();
    // A copy of the renderer's material showing one atlas item; none without atlas or renderer.
    std::shared_ptr<eng::Material> ShowAtlasItem(int itemIndex);
    static eng::Routine DestroyLaterCR(eng::Ref<eng::GameObject> go);
    int labelItem_ = -1;
};
