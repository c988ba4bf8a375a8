#pragma once
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "progression/StorylineNode.h"

class UI_GenericSetup;

// The link to the players' group page; its story popup comes with the first press only.
class Inventory_FacebookChat : public UI_ScrollerBase {
public:
    eng::Ref<Buttoner> buttonerOK;
    DefRef<StorylineNode> storyLineChat;
    eng::Ref<UI_GenericSetup> genericUI;

    void InitFromController(UI_GenericSetup* genericUI);
    void OKPressed();
};
