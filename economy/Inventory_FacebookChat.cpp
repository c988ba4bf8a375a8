#include "economy/Inventory_FacebookChat.h"

#include "backend/PlayFabCustomEvent_link_clicked.h"
#include "backend/SystemConsts.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Engine.h"

void Inventory_FacebookChat::InitFromController(UI_GenericSetup* setup) {
    genericUI = setup;
    eng::Ref<Inventory_FacebookChat> self(this);
    if (auto* b = buttonerOK.Get()) b->AddButton([self] {
            if (auto* s = self.Get()) s->OKPressed();
        });
}

void Inventory_FacebookChat::OKPressed() {
    const StorylineNode* node = storyLineChat.Get();
    if (node && !GameVars::HasStorylineBeenShown(node->uniqueID))
        if (auto* ui = genericUI.Get()) {
            const std::string id = node->uniqueID;
            ui->ShowStoryline(*node, [id] {
                GameVars::SetStorylineBeenShown(id);
                GameVars::LocalSave();
            }, "");
        }
    // The page opens in the same press; an unset address opens nothing.
    if (!SystemConsts::url_facebookPlayersGroup.empty()) eng::Application::OpenURL(SystemConsts::url_facebookPlayersGroup);
    PlayFabCustomEvent_link_clicked(PlayFabCustomEvent_link_clicked_id::FACEBOOK_PLAYERS_GROUP).Send();
}
