#pragma once
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/state/SaveState_GameEvent.h"
#include "platform/ui/Graphic.h"

// The running game event's panel of the inventory; its title and the event's name so far.
class Inventory_GameEvent : public UI_ScrollerBase {
public:
    eng::Ref<eng::Text> titleText;
    SaveState_GameEvent gameEvent;

    void InitFromController(const SaveState_GameEvent& gameEvent);
};
