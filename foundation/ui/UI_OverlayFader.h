#pragma once
#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"

// Fades an overlay in from nothing, fadeSpeed of opacity per frame.
class UI_OverlayFader : public eng::Behaviour {
public:
    eng::Ref<eng::CanvasGroup> canvasGroup;
    float fadeSpeed = 0.16f;
    float alpha = 0;

    void Awake() override;
    void FadeIn();

private:
    static eng::Routine FadeInCR(eng::Ref<UI_OverlayFader> fader);
};
