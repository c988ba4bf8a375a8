/*
 * Puts a yes/no question on screen and hands the answer to the callback given at set-up.
 * AddPermissionPopup places the popup and passes the callback on; a press on either button then
 * goes through Answer, which closes the popup.
 */
#include "backend/UI_PermissionPopup.h"

#include "foundation/core/PrefabDB.h"
#include "foundation/ui/UI_GenericSetup.h"

void UI_PermissionPopup::InitFromController(std::function<void(bool)> cb) {
    closedCB = std::move(cb);
    if (textTitle) textTitle->text = kTitle;
    if (textInfo) textInfo->text = kText;
    AddBackground();
    eng::Ref<UI_PermissionPopup> self(this);
    if (auto* b = buttonYes.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->Answer(true);
        };
    if (auto* b = buttonNo.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->Answer(false);
        };
}

void UI_PermissionPopup::Answer(bool yes) {
    // One popup gives one answer: a second press before the object is gone stops here.
    if (answered_) return;
    answered_ = true;
    if (auto* b = buttonYes.Get()) b->isInteractable = false;
    eng::Destroy(gameObject());
    // An empty callback is allowed and skipped.
    if (auto cb = closedCB) cb(yes);
}

// Raised through the screen's generic UI; kept beside the popup so that foundation needs no backend type.
void UI_GenericSetup::AddPermissionPopup(const std::string& /*title*/, std::function<void(bool)> closedAction) {
    // closedAction runs only from a button press, so without a database or popup the caller hears
    // nothing.
    PrefabDB* db = PrefabDB::Get();
    if (!db) return;
    if (auto* go = PlacePopup(db->permissionPopup))
        if (auto* p = go->GetComponent<UI_PermissionPopup>()) p->InitFromController(std::move(closedAction));
}
