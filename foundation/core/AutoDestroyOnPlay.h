#pragma once
#include "platform/engine/GameObject.h"

// Marks an object that exists only for authoring: it removes itself when the game runs.
class AutoDestroyOnPlay : public eng::Behaviour {
public:
    void Awake() override;
};
