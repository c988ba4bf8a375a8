#pragma once
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "progression/StorylineNode.h"

class UI_GenericSetup;

// The players-group chat panel: OK tells the player about the group once, and opens its page.
class Inventory_FacebookChat : public eng::Behaviour {
public:
    eng::Ref<Buttoner> buttonerOK;
    DefRef<StorylineNode> storyLineChat;
    eng::Ref<UI_GenericSetup> genericUI;

    void InitFromController(UI_GenericSetup* setup);
    void OKPressed();
};
