#pragma once
#include <memory>
#include <string>

#include "economy/LootBoxWinDef.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

// The 3D prize card of one win: amount, name and the prize's picture. On the chest-opening screen
// it flies from a start point to its place on the fan, turning twice and growing from nothing.
class ConsumableAwardCard : public eng::Behaviour {
public:
    enum State { Idle = 0, Flying = 1, Arrived = 2 };

    eng::Ref<eng::MeshRenderer> pictureRenderer;
    eng::Ref<eng::TextMesh> numberText;
    eng::Ref<eng::TextMesh> nameText;
    int state = Idle;
    float timer = 0;
    float timerMax = 0;
    float speed = 1;
    float fullScale = 1;
    eng::Vector3 startPos;
    eng::Vector3 endPos;
    LootBoxWinDef lootBoxWinDef;
    std::shared_ptr<eng::Material> pictureMaterial;

    void InitFromController(eng::Transform* parent, const LootBoxWinDef& win, int index);
    void SetVisible();
    void StartTransition(eng::Vector3 from, eng::Vector3 to, float fullScale);
    void Update() override;
    // One step of the flight by dt seconds (Update's work, callable on its own).
    void Step(float dt);

    // The material a prize shows: an inventory item's snapshot, a currency's generic material;
    // empty for a shop item (the template's picture stays).
    static std::string PrizeMaterialName(const LootBoxItemDef& item);
};

// Shows one prize card at full size inside a popup.
class ConsumableAwardCardHolder : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> popupHolder;

    ConsumableAwardCard* InitFromController(const LootBoxWinDef& win);
};
