/*
 * Reads the setting once, at Start; later changes have no effect here.
 */
#include "foundation/ui/UI_OptionalButtonText.h"

#include "foundation/state/GameVars.h"

void UI_OptionalButtonText::Start() {
    if (!GameVars::ShowButtonText()) eng::Destroy(gameObject());
}
