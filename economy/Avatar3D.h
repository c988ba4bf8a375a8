#pragma once
#include "platform/engine/GameObject.h"

struct ShopItemDef;

// Marks a hat model, so the hat under an avatar can be told from the rest of it.
class AvatarHat3D : public eng::Behaviour {};

// The player's 3D avatar wearing a hat from the shop: the player's current hat when created.
class Avatar3D : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> hatParent;
    int hatIndex = 0;

    void Awake() override;
    // Takes off whatever is under hatParent and puts the hat's 3D template there, camera off.
    void SetHatShopItem(const ShopItemDef& hat);
    // Wears the hat at hatIndex among the shop's hats in database order (an authoring preview).
    void SetHat();
};
