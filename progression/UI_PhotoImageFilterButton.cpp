/*
 * Fills one filter button with picture and title and hands its index to the given action on a
 * press. The selection mark changes through SetSelected, not through the press.
 */
#include "progression/UI_PhotoImageFilterButton.h"

void UI_PhotoImageFilterButton::InitFromController(int filterIndex, const std::string& picture,
                                                   const std::string& title, std::function<void(int)> action) {
    index = filterIndex;
    clickedAction = std::move(action);
    if (auto* image = backgroundImage.Get()) image->sprite = picture;
    if (auto* t = titleText.Get()) t->text = title;
    eng::Ref<UI_PhotoImageFilterButton> self(this);
    // A press that arrives after the button is gone, or with no action set, does nothing.
    if (auto* b = buttonSelect.Get())
        b->AddButton([self] {
            if (auto* s = self.Get(); s && s->clickedAction) s->clickedAction(s->index);
        });
    SetSelected(false);
}

void UI_PhotoImageFilterButton::SetSelected(bool selected) {
    if (auto* go = selectedGO.Get()) go->SetActive(selected);
}
