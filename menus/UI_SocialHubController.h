#pragma once
#include "economy/Inventory_FacebookChat.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_HubScreen_Base.h"

// The social hub ("scene_social_hub"): leads to the friends screen and the players-group chat panel.
class UI_SocialHubController : public UI_HubScreen_Base {
public:
    eng::Ref<Buttoner> buttonBuyGifts;
    eng::Ref<Inventory_FacebookChat> facebookChat;
    eng::Ref<UI_GenericSetup> genericUI;
    int groupTabsID = 0;  // the tab group of the hub's tabs

    void Start() override;
    void StartPostPlayfab();
    void BuyGiftsPressed();
};
