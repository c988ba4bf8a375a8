#pragma once
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/Overlayer.h"
#include "platform/engine/GameObject.h"

// A one-button social login panel for screens other than the title screen: hidden and blocking
// when made; its button only stops taking presses.
class UI_LoginWithFacebookIngame : public eng::Behaviour {
public:
    eng::Ref<Buttoner> button;
    eng::Ref<Overlayer> panel;

    void Awake() override;
    void ButtonPressed();
};
