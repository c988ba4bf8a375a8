#pragma once
#include "foundation/anim/UI_ScrollerBase.h"
#include "platform/ui/Graphic.h"

class UI_Inventory;

// One timed challenge's panel of the inventory; its title so far.
class Inventory_Challenge : public UI_ScrollerBase {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<UI_Inventory> controller;
    int slotIndex = 0;

    void InitFromController(UI_Inventory* controller, int slotIndex);
};
