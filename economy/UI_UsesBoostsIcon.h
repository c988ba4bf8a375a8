#pragma once
#include "platform/engine/GameObject.h"

// Shows its inner object when the screen is built while a booster runs; it does not update later.
class UI_UsesBoostsIcon : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> innerGO;

    void Start() override;
};
