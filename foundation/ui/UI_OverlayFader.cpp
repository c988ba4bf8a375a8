/*
 * Raises a canvas group's opacity from 0 to 1 through a routine on CoroutineManager, which checks
 * the fader again after each frame because it may be gone.
 */
#include "foundation/ui/UI_OverlayFader.h"

#include <algorithm>

#include "foundation/core/CoroutineManager.h"

void UI_OverlayFader::Awake() { FadeIn(); }

void UI_OverlayFader::FadeIn() {
    if (!canvasGroup) return;
    transform()->localPosition = eng::Vector3::zero();
    CoroutineManager::Inst()->StartCoroutine(FadeInCR(eng::Ref<UI_OverlayFader>(this)));
}

eng::Routine UI_OverlayFader::FadeInCR(eng::Ref<UI_OverlayFader> fader) {
    if (!fader) co_return;
    fader->alpha = 0;
    if (fader->canvasGroup) fader->canvasGroup->alpha = 0;
    while (fader && fader->alpha < 1) {
        co_await eng::NextFrame();
        UI_OverlayFader* f = fader.Get();
        if (!f) co_return;
        // The step is per frame, not per second: at 0.16, six frames reach 0.96 and the seventh is
        // capped at 1.
        f->alpha = std::min(f->alpha + f->fadeSpeed, 1.0f);
        if (f->canvasGroup) f->canvasGroup->alpha = f->alpha;
    }
}
