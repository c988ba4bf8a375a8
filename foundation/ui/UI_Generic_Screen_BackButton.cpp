/*
 * A press goes straight to GlobalUIController, with no animation first.
 */
#include "foundation/ui/UI_Generic_Screen_BackButton.h"

#include "foundation/ui/GlobalUIController.h"

void UI_Generic_Screen_BackButton::PressButton() { GlobalUIController::PopScreen(); }
