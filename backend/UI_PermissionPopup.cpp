#include "backend/UI_PermissionPopup.h"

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
    if (answered_) return;
    answered_ = true;
    if (auto* b = buttonYes.Get()) b->isInteractable = false;
    eng::Destroy(gameObject());
    if (auto cb = closedCB) cb(yes);
}
