#pragma once
#include "platform/engine/GameObject.h"

// Removes an authoring aid's mesh (a placement marker) from its object when the game runs.
class RemoveMeshRendererAtRuntime : public eng::Behaviour {
public:
    void Awake() override;
};
