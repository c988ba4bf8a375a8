/*
 * Keeps the camera pass hooked into the pre-render phase and resets the render layer's shared
 * state whenever Ensure returns true.
 */
#include "platform/render/RenderSession.h"

#include "platform/engine/ResettableHook.h"

namespace eng::detail {

void TouchRenderSession() {
    static auto* hook = new ResettableHook(Phase::PreRender, RenderEnabledCameras);
    if (!hook->Ensure()) return;
    ResetTemporaryPool();
    ResetSupportedFormats();
    ResetRenderSettings();
    ResetScreenCapture();
}

}  // namespace eng::detail
