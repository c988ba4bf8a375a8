#include "foundation/ui/UI_GenericAreYouSurePopup.h"

void UI_GenericAreYouSurePopup::InitFromController(const std::string& title,
                                                   std::function<void(UI_DialogResult)> action) {
    resultAction = std::move(action);
    if (textTitle) textTitle->text = title;
    eng::Ref<UI_GenericAreYouSurePopup> self(this);
    if (auto* b = buttonYes.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->Answer(UI_DialogResult::Yes);
        };
    if (auto* b = buttonNo.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->Answer(UI_DialogResult::No);
        };
    AddBackground();
}

void UI_GenericAreYouSurePopup::Answer(UI_DialogResult result) {
    // The popup stays until the end of the frame; a second tap on it meanwhile is no second answer.
    if (answered_) return;
    answered_ = true;
    eng::Destroy(gameObject());
    if (auto action = resultAction) action(result);
}
