#pragma once
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"

// The notice of a newer version, with its release notes and the way to the store page.
class Inventory_LatestVersion : public UI_ScrollerBase {
public:
    eng::Ref<Buttoner> buttonerOK;
    eng::Ref<eng::Text> releaseNotesText;

    void InitFromController();
    void OKPressed();
};
