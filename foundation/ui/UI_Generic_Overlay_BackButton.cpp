/*
 * Plays the panel in on Start and out on PressButton, where the overlay is popped only from the
 * completion callback; without an overlayer it pops at once.
 */
#include "foundation/ui/UI_Generic_Overlay_BackButton.h"

#include "foundation/ui/GlobalUIController.h"

void UI_Generic_Overlay_BackButton::Start() {
    if (auto* o = overlayer.Get()) {
        o->InitFromController(false, true);
        o->Show(true, false, nullptr);
    }
}

void UI_Generic_Overlay_BackButton::PressButton() {
    Overlayer* o = overlayer.Get();
    if (!o) {
        GlobalUIController::PopOverlay();
        return;
    }
    o->Show(false, false, [](bool) { GlobalUIController::PopOverlay(); });
}
