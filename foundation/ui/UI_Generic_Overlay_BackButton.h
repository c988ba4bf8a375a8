#pragma once
#include "foundation/ui/Overlayer.h"
#include "foundation/ui/UI_Generic_BackButton_Base.h"

// Closes the overlay; with an overlayer, after the panel's disappear animation.
class UI_Generic_Overlay_BackButton : public UI_Generic_BackButton_Base {
public:
    eng::Ref<Overlayer> overlayer;

    void Start() override;
    void PressButton() override;
};
