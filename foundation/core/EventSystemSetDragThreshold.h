#pragma once
#include "platform/engine/GameObject.h"

namespace eng {
class EventSystem;
}

// Scales the UI's drag threshold with the screen's density, so a drag starts after the same
// physical distance on every device.
class EventSystemSetDragThreshold : public eng::Behaviour {
public:
    eng::Ref<eng::EventSystem> eventSystem;
    int referenceDPI = 100;
    float referencePixelDrag = 8;
    bool runOnAwake = true;

    void Awake() override;
    // Drag threshold = referencePixelDrag x dpi / referenceDPI, rounded half to even.
    void UpdatePixelDrag(float screenDpi);
};
