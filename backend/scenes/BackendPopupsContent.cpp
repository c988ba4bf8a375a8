/*
 * Builds the permission popup as a template: the builder lays out the texts and buttons and hands
 * them to the UI_PermissionPopup component, and Register files the builder under a name.
 */
#include "backend/scenes/BackendPopupsContent.h"

#include <string>

#include "backend/UI_PermissionPopup.h"
#include "foundation/scenes/GenericUIContent.h"
#include "foundation/ui/Buttoner.h"

using namespace eng;
using namespace GenericUIContent;

namespace {

GameObject* BuildPermissionPopup() {
    // PopupRoot points this at the node the contents hang from.
    Transform* panel = nullptr;
    auto* root = PopupRoot("PermissionPopup", {900, 700}, panel);
    auto* popup = root->AddComponent<UI_PermissionPopup>();
    popup->textTitle = MakeText("Title", panel, "", {0, 230}, {800, 120}, 48);
    popup->textInfo = MakeText("Info", panel, "", {0, 40}, {800, 240}, 32);
    popup->buttonYes = MakeButton("YesButton", panel, "Yes", {-200, -220});
    popup->buttonNo = MakeButton("NoButton", panel, "No", {200, -220});
    return root;
}

}  // namespace

void BackendPopupsContent::Register() { RegisterTemplate("permissionPopup", BuildPermissionPopup); }
