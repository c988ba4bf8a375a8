#pragma once
#include "foundation/anim/UI_ScrollerBase.h"
#include "platform/ui/Graphic.h"

class UI_Inventory;

// The stamp collection's panel of the inventory; only its title so far.
class Inventory_StampAwardCollection : public UI_ScrollerBase {
public:
    eng::Ref<eng::Text> titleText;
    eng::Ref<UI_Inventory> controller;

    void InitFromController(UI_Inventory* controller);
};
