/*
 * Sets the inner object's visibility in Start, from the booster state at that moment.
 */
#include "economy/UI_UsesBoostsIcon.h"

#include "economy/BoostersSys.h"

void UI_UsesBoostsIcon::Start() {
    if (eng::GameObject* inner = innerGO.Get()) inner->SetActive(BoostersSys::IsAnyBoosterActive());
}
