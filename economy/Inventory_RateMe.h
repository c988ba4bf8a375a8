#pragma once
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/ui/Buttoner.h"

class UI_Inventory;

// The request to rate the game; listed until the player has rated.
class Inventory_RateMe : public UI_ScrollerBase {
public:
    eng::Ref<Buttoner> buttonerOK;
    eng::Ref<UI_Inventory> controller;

    void InitFromController(UI_Inventory* controller);
    void OKPressed();
};
