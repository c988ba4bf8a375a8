#include "backend/scenes/SocialFriendsContent.h"

#include "backend/SystemConsts.h"
#include "backend/scenes/VoucherPanelsContent.h"
#include "foundation/ui/UIAuthoring.h"
#include "menus/scenes/Placeholders.h"
#include "platform/engine/Scene.h"

using namespace UIAuthoring;

namespace {

void Build() {
    auto* root = ScreenRoot("SocialFriends");
    Background(root->transform(), "UI/background_social", eng::Color(0.15f, 0.25f, 0.45f, 1));
    // The friends list is not built yet: a stand-in controller gives the screen its curtain and bars.
    auto* screen = root->AddComponent<HubPlaceholder>();
    screen->kind = HubPlaceholder::Kind::Screen;
    screen->sceneName = SystemConsts::scene_social_friends;
    Placeholders::AddUnfinishedLabel(root->transform(), SystemConsts::scene_social_friends);
    VoucherPanelsContent::AddSendPanel(root->transform());
    VoucherPanelsContent::AddRedeemPanel(root->transform());
    screen->genericUI = Furniture(root->transform(), "Friends",
                                  {StandardButtonType::Back, StandardButtonType::Currency_Coins}, {StandardButtonType::Home});
}

}  // namespace

void SocialFriendsContent::RegisterScene() {
    eng::SceneRegistry::Register(SystemConsts::scene_social_friends, Build);
}
