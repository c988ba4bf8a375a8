/*
 * Declares a popup that keeps its wording as constants and reports through one callback, true for
 * yes and false for no.
 */
#pragma once
#include <functional>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericPopupBase.h"

// The yes/no question for access to the social network's friends list.
class UI_PermissionPopup : public UI_GenericPopupBase {
public:
    eng::Ref<eng::Text> textTitle;
    eng::Ref<eng::Text> textInfo;
    eng::Ref<Buttoner> buttonYes;
    eng::Ref<Buttoner> buttonNo;
    std::function<void(bool)> closedCB;

    static constexpr const char* kTitle = "Add Friends Permission";
    static constexpr const char* kText =
        "To allow you to interract with your friends, you ned to allow us to access your facebook friends list.";

    void InitFromController(std::function<void(bool)> cb);
    void Answer(bool yes);

private:
    // Set by the first Answer and not cleared by InitFromController, so a popup object serves one
    // question.
    bool answered_ = false;
};
