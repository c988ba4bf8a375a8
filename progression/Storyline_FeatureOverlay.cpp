/*
 * Stretches the panel to its anchors by zeroing both offsets, if it has a rect.
 */
#include "progression/Storyline_FeatureOverlay.h"

#include "platform/ui/RectTransform.h"

void Storyline_FeatureOverlay::InitFromController() {
    if (auto* rect = eng::AsRect(gameObject())) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}
