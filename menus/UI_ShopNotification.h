#pragma once
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// The badge of items unlocked since the shop was last visited; hidden at 0.
class UI_ShopNotification : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> innerGO;
    eng::Ref<eng::Text> numberText;

    // Items that started locked, are unlocked now, and unlocked after the last visit.
    static int CountNewlyUnlocked();
    void Update() override;
};
