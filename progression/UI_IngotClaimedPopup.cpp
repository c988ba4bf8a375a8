/*
 * Passes the claimed line to the pattern widget, then destroys its own game object once
 * timeToDisplay seconds have passed.
 */
#include "progression/UI_IngotClaimedPopup.h"

void UI_IngotClaimedPopup::InitFromController(const BingoLineDef* claimed) {
    if (auto* p = pattern.Get()) p->InitFromController(claimed);
    StartCoroutine(RemoveAfterCR(timeToDisplay));
}

eng::Routine UI_IngotClaimedPopup::RemoveAfterCR(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    eng::Destroy(gameObject());
}
