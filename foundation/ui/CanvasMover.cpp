/*
 * On Awake, resets the canvas object's rotation and sets its render mode; an object without a
 * canvas is left untouched.
 */
#include "foundation/ui/CanvasMover.h"

#include "platform/ui/Canvas.h"

void CanvasMover::Awake() {
    auto* canvas = GetComponent<eng::Canvas>();
    if (!canvas) return;
    transform()->SetRotation({});
    canvas->renderMode = use_ScreenSpace_Camera ? eng::Canvas::RenderMode::ScreenSpaceCamera
                                                : eng::Canvas::RenderMode::ScreenSpaceOverlay;
}
