/*
 * Declares the popup whose InitFromController stores the callback and wires both buttons to
 * Answer, which destroys the popup before calling back.
 */
#pragma once
#include <functional>
#include <string>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_DialogResult.h"
#include "foundation/ui/UI_GenericPopupBase.h"

// The yes/no question: reports Yes or No once, then removes itself.
class UI_GenericAreYouSurePopup : public UI_GenericPopupBase {
public:
    eng::Ref<Buttoner> buttonYes;
    eng::Ref<Buttoner> buttonNo;
    eng::Ref<eng::Text> textTitle;
    // May be empty; Answer then only removes the popup.
    std::function<void(UI_DialogResult)> resultAction;

    void InitFromController(const std::string& title, std::function<void(UI_DialogResult)> action);
    void Answer(UI_DialogResult result);

private:
    bool answered_ = false;
};
