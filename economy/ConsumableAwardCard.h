#pragma once
#include <string>

#include "economy/LootBoxWinDef.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

// A prize card in the world: the prize's picture, amount and name. The mini-games and the wheel
// show it at full size where it stands; the chest screen flies it into place.
class ConsumableAwardCard : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> quadMeshRenderer;
    eng::Ref<eng::TextMesh> numberText;
    eng::Ref<eng::TextMesh> nameText;
    int state = 0;  // 0 idle (just built, scale 0), 1 flying, 2 arrived
    float timer = 0, timerMax = 1;
    float speed = 1;
    float fullScale = 1;
    eng::Vector3 startPos, endPos;
    LootBoxWinDef lootBoxWinDef;

    // The parent and index are taken for the callers' sake and not used.
    void InitFromController(eng::Object* parent, const LootBoxWinDef& win, int index);
    void SetVisible();

    // The material a prize shows: an inventory item's snapshot, a currency's generic material;
    // empty for a shop item (the template's picture stays).
    static std::string PrizeMaterialName(const LootBoxItemDef& item);
};
