/*
 * Opens the players' group page on a button press, showing a story popup alongside it until that
 * story has been marked as shown. The popup doesn't delay the link: the page is opened and the
 * click reported without waiting for it.
 */
#include "economy/Inventory_FacebookChat.h"

#include "backend/PlayFabCustomEvent_link_clicked.h"
#include "backend/SystemConsts.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

void Inventory_FacebookChat::InitFromController(UI_GenericSetup* genericUI_) {
    genericUI = genericUI_;
    eng::Ref<Inventory_FacebookChat> self(this);
    if (auto* b = buttonerOK.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->OKPressed();
        };
}

void Inventory_FacebookChat::OKPressed() {
    const StorylineNode* node = storyLineChat.Get();
    if (auto* ui = genericUI.Get(); ui && node && !GameVars::HasStorylineBeenShown(node->uniqueID)) {
        // Copied so that the callback doesn't depend on the node still being there when it runs.
        const std::string id = node->uniqueID;
        ui->ShowStoryline(
            *node,
            [id] {
                // Marked and saved in the callback rather than at the press, so a popup that never
                // gets that far can appear again.
                GameVars::SetStorylineBeenShown(id);
                SaveData::LocalSaveAll();
            },
            "");
    }
    // The group page's address is a setting (TOLLYMERE_PLAYERS_GROUP_URL); unset, nothing opens.
    if (SystemConsts::url_facebookPlayersGroup.empty())
        eng::Log::Warning("Inventory_FacebookChat: no players' group address is set");
    else
        eng::Application::OpenURL(SystemConsts::url_facebookPlayersGroup);
    // Sent even when no address is set, so the event counts presses, not opened pages.
    PlayFabCustomEvent_link_clicked(PlayFabCustomEvent_link_clicked_id::FACEBOOK_PLAYERS_GROUP).Send();
}
