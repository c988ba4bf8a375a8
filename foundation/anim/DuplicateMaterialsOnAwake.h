#pragma once
#include "platform/engine/GameObject.h"

// Gives a mesh renderer a material of its own when the game starts. It takes the first mesh
// renderer of the loaded scenes, not necessarily its own object's, and says so in the log.
class DuplicateMaterialsOnAwake : public eng::Behaviour {
public:
    bool useMeshRenderers = false;
    void Awake() override;
};
