#pragma once
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "platform/ui/Graphic.h"

// Stands in for the real-money purchase overlay ("scene_purchasing_overlay") until it is built: it
// names the tab it was opened on (ScreenTransfer's parameter: 0 bingo tokens, 1 coins, 2 power-up
// tokens) and closes again. It sells nothing.
class PurchasingOverlayPlaceholder : public UI_Overlay_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Text> tabText;
    int openedOnTab = -1;

    void Start() override;

    // Registers the placeholder unless the overlay scene is registered already.
    static void RegisterScene();
};
