#pragma once
#include "platform/engine/GameObject.h"

// Holds templates in an authored scene for editing; removes its object as soon as it is created.
class PrefabHolder : public eng::Behaviour {
public:
    void Awake() override;
};
