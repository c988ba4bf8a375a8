#pragma once
#include "platform/engine/GameObject.h"

// Removes its object when it starts (authoring-only helpers).
class GenericRemoveOnPlay : public eng::Behaviour {
public:
    void Start() override;
};
