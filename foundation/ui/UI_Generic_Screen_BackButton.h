#pragma once
#include "foundation/ui/UI_Generic_BackButton_Base.h"

// Goes back one screen.
class UI_Generic_Screen_BackButton : public UI_Generic_BackButton_Base {
public:
    void PressButton() override;
};
