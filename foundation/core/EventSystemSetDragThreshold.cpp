#include "foundation/core/EventSystemSetDragThreshold.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"

void EventSystemSetDragThreshold::Awake() {
    if (runOnAwake) UpdatePixelDrag(eng::Application::dpi);
}

void EventSystemSetDragThreshold::UpdatePixelDrag(float screenDpi) {
    if (!eventSystem) {
        eng::Log::Warning(
            "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script");
        return;
    }
    const float pixels = referencePixelDrag * screenDpi / static_cast<float>(referenceDPI);
    // A reference of 0 dpi (or a wild screen value) would give no usable number; keep the old one.
    if (!std::isfinite(pixels) || std::fabs(pixels) > 1e9f) return;
    eventSystem->pixelDragThreshold = eng::Mathf::RoundToInt(pixels);
}
