#pragma once
#include "platform/engine/GameObject.h"

// A back or home element placed on or inside a standard button. On the frame the device back key
// goes down it presses its standard button, when nothing covers the button at its own position.
class UI_Generic_BackButton_Base : public eng::Behaviour {
public:
    virtual void PressButton() {}

    void Update() override;
    // The topmost hit at the button's position is the button itself or one of its descendants.
    bool CanHitWithRaycast();
};
