#pragma once
#include "backend/UI_FriendActionBase.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/ui/Graphic.h"

// One of the title's canned push messages, sent to one friend by a server-side function.
class UI_FriendMessageItem : public UI_FriendActionBase {
public:
    eng::Ref<eng::Text> textTitle;
    eng::Ref<Buttoner> buttonSend;
    int index = 0;
    UpdateCallback updateCallback;
    eng::Ref<UI_GenericSetup> genericUI;
    svc::backend::FriendInfo info;

    void InitFromController(UI_GenericSetup* genericUI, int index, const std::string& message, int cost,
                            const std::string& currencyCode, UpdateCallback updateCallback) override;
    void SetUpFromController(const svc::backend::FriendInfo& friendInfo) override { info = friendInfo; }

protected:
    void RunUpdateCallback() override {
        if (updateCallback) updateCallback();
    }

public:
    void SendPressed();
    // The text shown for a function's `error` (empty: sent).
    static std::string ErrorText(const std::string& error);
};
