#pragma once
#include "foundation/ui/Buttoner.h"

// The full-screen offer overlay; the caller places an offer panel in offerHolder.
class Purchasing_FullScreenOverlay : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> offerHolder;
    eng::Ref<Buttoner> closeButton;

    // Binds the close button and stretches the overlay over its parent.
    void InitFromController();
    void ClosePressed();
};
