#pragma once
#include <memory>

#include "economy/BoosterType.h"
#include "economy/CurrencyType.h"
#include "foundation/anim/Animer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

// One prize card of the level over: the currency's picture and the amount counting up.
class EndLevelWinCard : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> quadMeshRenderer;
    eng::Ref<eng::Text> numberText;
    // Names the currency the picture shows, for a front end that draws no pictures.
    eng::Ref<eng::Text> currencyNameText;
    eng::Ref<eng::GameObject> boostHolderGO;
    eng::Prefab boostCardPrefab;
    eng::Ref<KXAnim::Animer> startEndLevelAnimer;
    std::shared_ptr<eng::Material> newMaterial;
    CurrencyType currencyType = CurrencyType::None;
    int shownNumber = 0;

    void InitFromController(CurrencyType type);
    void SetNumber(int n);
    void ShowBoost(BoosterType type);
};
