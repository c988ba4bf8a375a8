/*
 * Builds the social hub screen and registers the builder under its scene name. The screen has one
 * Friends tab linked to a panel, which holds the gift button and a chat box with a button of its
 * own. Build connects the parts as it creates them: the hub component receives the gift button,
 * the chat component and the screen's common furniture, while the tab receives the panel.
 */
#include "menus/scenes/SocialHubContent.h"

#include "backend/SystemConsts.h"
#include "foundation/ui/TabButtoner.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/UI_SocialHubController.h"
#include "platform/engine/Scene.h"

using namespace UIAuthoring;

namespace {

// The hub and its tab button both take this number; if they differed, the controller would be
// looking at a group without tabs.
constexpr int kSocialTabs = 30;

void Build() {
    auto* root = ScreenRoot("SocialHub");
    Background(root->transform(), "UI/background_social", eng::Color(0.15f, 0.25f, 0.45f, 1));
    auto* hub = root->AddComponent<UI_SocialHubController>();
    hub->groupTabsID = kSocialTabs;

    auto* tabGO = Node("FriendsTab", root->transform(), {0, 560}, {320, 110});
    tabGO->AddComponent<eng::Image>()->sprite = "UI/tab";
    auto* tab = tabGO->AddComponent<TabButtoner>();
    tab->tabGroup = kSocialTabs;
    tab->inGroupIndex = 0;
    tab->anim_selected = "Anim_TabSelected";
    tab->anim_deselected = "Anim_TabDeselected";
    tab->labelText = Label("Label", tabGO->transform(), "Friends", {0, 0}, {320, 110});

    auto* panel = Node("FriendsPanel", root->transform(), {0, 0}, {1000, 900});
    // The link is made here because the panel is created after the tab. A second tab would need
    // the next inGroupIndex and a panel of its own.
    tab->linkedPanelGO = panel;
    Label("Info", panel->transform(), "Send gifts to your friends", {0, 200}, {900, 80}, 40);
    hub->buttonBuyGifts = Button("BuyGifts", panel->transform(), "Send Gifts", {0, 0}, {520, 170});

    // The players-group chat panel.
    auto* chatGO = Node("FacebookChat", panel->transform(), {0, -280}, {900, 260});
    chatGO->AddComponent<eng::Image>()->sprite = "UI/panel";
    // The box is only a backdrop for the text and button, so it takes no presses.
    chatGO->GetComponent<eng::Image>()->raycastTarget = false;
    auto* chat = chatGO->AddComponent<Inventory_FacebookChat>();
    Label("Info", chatGO->transform(), "Chat with other players", {0, 70}, {860, 70}, 36);
    chat->buttonerOK = Button("ChatOK", chatGO->transform(), "Join the Chat", {0, -50}, {460, 120});
    chat->storyLineChat = "Storyline_PlayersGroupChat";
    hub->facebookChat = chat;
    hub->genericUI =
        Furniture(root->transform(), "Friends", {StandardButtonType::Back, StandardButtonType::Currency_Coins},
                  {StandardButtonType::Home, StandardButtonType::Leaderboards});
}

}  // namespace

void SocialHubContent::RegisterScene() { eng::SceneRegistry::Register(SystemConsts::scene_social_hub, Build); }
