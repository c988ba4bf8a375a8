#include "economy/Purchasing_FullScreenOverlay.h"

#include "foundation/core/KXUtils.h"
#include "platform/ui/RectTransform.h"

void Purchasing_FullScreenOverlay::InitFromController() {
    eng::Ref<Purchasing_FullScreenOverlay> self(this);
    if (auto* b = closeButton.Get())
        b->clickedCallback = [self] {
            if (auto* o = self.Get()) o->ClosePressed();
        };
    if (auto* r = eng::AsRect(gameObject())) KXUtils::SetRectTransform(r, 0, 0, 0, 0);
}

void Purchasing_FullScreenOverlay::ClosePressed() { eng::Destroy(gameObject()); }
