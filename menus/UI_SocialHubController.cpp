/*
 * Sets up the social hub from the callback given to LoginStart: the gift button leads to the
 * friends screen, the chat panel is initialised and the tab group starts on tab 0.
 */
#include "menus/UI_SocialHubController.h"

#include "backend/SystemConsts.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/TabButtoner.h"

void UI_SocialHubController::Start() {
    eng::Ref<UI_SocialHubController> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_SocialHubController::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    eng::Ref<UI_SocialHubController> self(this);
    if (auto* b = buttonBuyGifts.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->BuyGiftsPressed();
        };
    // The chat panel is handed this screen's generic UI, which has been initialised above.
    if (auto* chat = facebookChat.Get()) chat->InitFromController(genericUI.Get());
    TabButtoner::InitGroupAndSetTab(groupTabsID, 0);
}

void UI_SocialHubController::BuyGiftsPressed() {
    GlobalUIController::StartScreen(SystemConsts::scene_social_friends, true);
}
