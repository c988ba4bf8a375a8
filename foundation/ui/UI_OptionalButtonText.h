#pragma once
#include "platform/engine/GameObject.h"

// A label that exists only while button texts are on.
class UI_OptionalButtonText : public eng::Behaviour {
public:
    void Start() override;
};
