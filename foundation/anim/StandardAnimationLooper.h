#pragma once
#include "platform/engine/GameObject.h"

// Loops its object's first legacy animation clip from the start (popups shown as previews).
class StandardAnimationLooper : public eng::Behaviour {
public:
    void Start() override;
};
