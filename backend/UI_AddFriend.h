#pragma once
#include <functional>
#include <string>

#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "platform/services/backend/Error.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

// A player id typed in becomes a backend friend.
class UI_AddFriend : public eng::Behaviour {
public:
    eng::Ref<eng::InputField> inputField;
    eng::Ref<Buttoner> addFriendButton;
    eng::Ref<eng::Text> errorText;
    eng::Ref<eng::GameObject> errorPanel;
    std::function<void()> completeCB = [] {};
    std::function<void(bool)> showSpinnerCB = [](bool) {};

    static constexpr float kErrorSeconds = 3;

    void Awake() override;
    void AddFriendPressed();
    // The panel's text for a backend error code.
    static std::string ErrorText(svc::backend::ErrorCode code);
};
