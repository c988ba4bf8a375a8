/*
 * Sets up one selectable border and reports its index when pressed. The press itself leaves the
 * selection mark alone; that changes through SetSelected.
 */
#include "progression/UI_PhotoImageBorderButton.h"

void UI_PhotoImageBorderButton::InitFromController(int borderIndex, const std::string& picture,
                                                   std::function<void(int)> action) {
    index = borderIndex;
    clickedAction = std::move(action);
    if (auto* image = borderImage.Get()) {
        image->sprite = picture;
        image->SetEnabled(!picture.empty());
    }
    // With a picture, index 3 reads "Border 3"; without one the index is left out of the text but
    // still goes to the action.
    if (auto* t = nameText.Get()) t->text = picture.empty() ? "No border" : "Border " + std::to_string(borderIndex);
    eng::Ref<UI_PhotoImageBorderButton> self(this);
    if (auto* b = buttonSelect.Get())
        b->AddButton([self] {
            if (auto* s = self.Get(); s && s->clickedAction) s->clickedAction(s->index);
        });
    SetSelected(false);
}

void UI_PhotoImageBorderButton::SetSelected(bool selected) {
    if (auto* go = selectedGO.Get()) go->SetActive(selected);
}
