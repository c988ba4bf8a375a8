#pragma once
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_HubScreen_Base.h"

// The social hub ("scene_social_hub"): leads to the friends screen.
class UI_SocialHubController : public UI_HubScreen_Base {
public:
    eng::Ref<Buttoner> buttonBuyGifts;
    eng::Ref<UI_GenericSetup> genericUI;
    int groupTabsID = 0;  // the tab group of the hub's tabs

    void Start() override;
    void StartPostPlayfab();
    void BuyGiftsPressed();
};
