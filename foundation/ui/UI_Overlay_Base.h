#pragma once
#include "foundation/ui/UI_Screen_Base.h"

// The base of overlay controllers: an overlay is a scene loaded on top of its owner screen.
class UI_Overlay_Base : public UI_Screen_Base {
public:
    virtual void InitOverlay() {}

    // A curtain of its own only when no curtain exists in the loaded scenes (an overlay over a
    // screen shares that screen's curtain and input dispatcher).
    void GenerateOverlayLoader();
    void PopOverlayPressed(eng::GameObject* pressed);
};
