/*
 * Raises a curtain above the screen on Awake and runs one coroutine that holds it, plays its
 * disappearing animation and then turns the canvas off. Waiters are polled, not registered, so one
 * that appears while the curtain is up is also waited for.
 */
#include "foundation/ui/UILoader.h"

#include "foundation/ui/UILoaderWaiter.h"

void UILoader::Awake() {
    transform()->SetPosition(eng::Vector3::zero());
    if (auto* c = canvas.Get()) {
        c->overrideSorting = true;
        c->sortingOrder = kSortingOrder;
    }
    if (eventSystemPrefab) {
        if (auto* es = eng::Instantiate(eventSystemPrefab, transform(), false)) es->name = eventSystemPrefab.name;
    }
    StartCoroutine(CurtainCR());
}

bool UILoader::IsShowing() const { return canvas && canvas->enabled(); }

bool UILoader::AnyExistingWaiters() {
    for (auto* w : eng::FindObjectsOfType<UILoaderWaiter>())
        if (w->isActiveAndEnabled() && !w->LoaderWaiterHasFinished()) return true;
    return false;
}

eng::Routine UILoader::CurtainCR() {
    if (canvas) canvas->SetEnabled(true);
    co_await eng::WaitForSeconds(0.1f);
    // Waits for at least one end of frame before the first check.
    do { co_await eng::EndOfFrame(); } while (AnyExistingWaiters());
    if (overlayDisappearAnimer) overlayDisappearAnimer->PlayAnimer();
    // Keeps the canvas on while the animation plays; a shorter time would cut it off.
    co_await eng::WaitForSeconds(appearDisappearTime);
    if (canvas) canvas->SetEnabled(false);
}
