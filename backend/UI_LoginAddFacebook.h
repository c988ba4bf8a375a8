#pragma once
#include <optional>

#include "economy/InventoryItemDef.h"
#include "platform/engine/Object.h"

class UI_TitleScreenLogin;

// The title screen's social-link panel. So far it carries what the title screen uses of it: its
// controller and the link gift that Continue awards once.
class UI_LoginAddFacebook : public eng::Behaviour {
public:
    std::optional<InventoryItemDef> rewardItem;  // authored; none: no gift
    eng::Ref<UI_TitleScreenLogin> controller;

    void InitFromController(UI_TitleScreenLogin* login) { controller = login; }
};
