#pragma once
#include <string>

#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/Routine.h"
#include "progression/StorylineNode.h"

class UI_Inventory;

// The request to like the game's social page; listed until its button has been pressed once.
class Inventory_FacebookLike : public UI_ScrollerBase {
public:
    // The social page's address; a setting of whoever operates the game.
    static std::string socialPageAddress;

    eng::Ref<Buttoner> buttonerOK;
    DefRef<StorylineNode> storyLineLikedFacebook;
    eng::Ref<UI_Inventory> controller;

    void InitFromController(UI_Inventory* controller);
    void OKPressed();
    eng::Routine FacebookLikedCR();
};
