/*
 * Awake asks the virtual KeptInThisBuild, which each subclass answers from SKUHelper, and switches
 * the object off on a no.
 */
#include "foundation/ui/UI_SKULayerBase.h"

#include "foundation/core/SKUHelper.h"

void UI_SKULayerBase::Awake() {
    if (!KeptInThisBuild()) RemoveThis();
}

// Deactivates without destroying, so references to the object stay valid.
void UI_SKULayerBase::RemoveThis() { gameObject()->SetActive(false); }

bool UI_SKULayer_Editor::KeptInThisBuild() const { return SKUHelper::IsEditor(); }
bool UI_SKULayer_NotFinal::KeptInThisBuild() const { return !SKUHelper::IsFinal(); }
bool UI_SKULayer_Final::KeptInThisBuild() const { return SKUHelper::IsFinal(); }
bool UI_SKULayer_Mobile::KeptInThisBuild() const { return SKUHelper::IsMobile(); }
