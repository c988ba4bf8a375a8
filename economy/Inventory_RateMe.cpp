/*
 * Passes a press to the shared rating code, labelled as coming from the inventory, then has the
 * screen refresh so its list can reflect the new state.
 */
#include "economy/Inventory_RateMe.h"

#include "economy/UI_Inventory.h"
#include "progression/UI_StorylinePopup_RateBox.h"

void Inventory_RateMe::InitFromController(UI_Inventory* controller_) {
    controller = controller_;
    eng::Ref<Inventory_RateMe> self(this);
    if (auto* b = buttonerOK.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->OKPressed();
        };
}

void Inventory_RateMe::OKPressed() {
    UI_StorylinePopup_RateBox::DoRateMePressed("Inventory");
    if (auto* s = controller.Get()) s->OnChange();
}
