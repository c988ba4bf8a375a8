#pragma once
#include "foundation/ui/UI_Generic_BackButton_Base.h"

// Goes to the main hub, with the title screen under the screen that was left on the back stack.
class UI_Generic_Screen_Home : public UI_Generic_BackButton_Base {
public:
    // Also marks every feature as seen, which is progression's: defined in
    // progression/FeaturesSys.cpp, so that foundation includes no progression type.
    void PressButton() override;
};
