/*
 * Wires the button on waking through a Ref that is asked again at each press, so a press does
 * nothing once the panel object is gone.
 */
#include "backend/UI_LoginWithFacebookIngame.h"

void UI_LoginWithFacebookIngame::Awake() {
    eng::Ref<UI_LoginWithFacebookIngame> self(this);
    if (auto* b = button.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->ButtonPressed();
        };
    if (auto* p = panel.Get()) p->InitFromController(false, true);
}

void UI_LoginWithFacebookIngame::ButtonPressed() {
    if (auto* b = button.Get()) b->SetInteractable_IgnoreGrey(false);
}
