#pragma once
#include "foundation/anim/UI_ScrollerBase.h"
#include "progression/GameEventDef.h"
#include "platform/ui/Graphic.h"

// The notice of the next game event and the day it starts.
class Inventory_NextSpecialEvent : public UI_ScrollerBase {
public:
    eng::Ref<eng::Text> infoText;

    // A start time outside the calendar (untrusted server data) shows nothing, with a log line.
    void InitFromController(const GameEventDef& def);
};
