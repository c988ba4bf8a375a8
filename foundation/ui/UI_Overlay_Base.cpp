/*
 * Creates a loader only if the loaded scenes hold none, and sends the overlay's back press to
 * GlobalUIController.
 */
#include "foundation/ui/UI_Overlay_Base.h"

#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UILoader.h"

void UI_Overlay_Base::GenerateOverlayLoader() {
    if (eng::FindObjectOfType<UILoader>()) return;
    GenerateUILoader();
}

void UI_Overlay_Base::PopOverlayPressed(eng::GameObject*) { GlobalUIController::PopOverlay(); }
