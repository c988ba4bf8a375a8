#pragma once
#include <functional>
#include <optional>
#include <string>

#include "economy/InventoryItemDef.h"
#include "platform/engine/GameObject.h"

class UI_TitleScreenLogin;

// The title screen's social-link panel. So far it carries what the title screen uses of it: its
// controller, the link gift that Continue awards once, and the refresh of the player's picture and
// name from the social graph.
class UI_LoginAddFacebook : public eng::Behaviour {
public:
    std::optional<InventoryItemDef> rewardItem;  // authored; none: no gift
    eng::Ref<UI_TitleScreenLogin> controller;

    static constexpr const char* kPictureQuery = "/me/picture?redirect=false&width=256&height=256&type=square";
    static constexpr const char* kNameQuery = "/me?fields=name";

    void InitFromController(UI_TitleScreenLogin* login) { controller = login; }
    // Takes the picture address and then the name from the social graph and writes each to the
    // backend; callback runs once, when that is done or as soon as a request fails.
    static void GetFacebookIconUrl(std::function<void()> callback);
};
