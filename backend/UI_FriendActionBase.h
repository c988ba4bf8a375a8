#pragma once
#include <functional>
#include <string>

#include "foundation/ui/GenericInfoType.h"
#include "platform/engine/GameObject.h"
#include "platform/io/JsonTree.h"
#include "platform/services/backend/Records.h"

class UI_GenericSetup;

// An action of the friends screen's options panel (the gift, a message): told which friend the
// panel is for each time it opens.
class UI_FriendActionBase : public eng::Behaviour {
public:
    using UpdateCallback = std::function<void()>;
    virtual void InitFromController(UI_GenericSetup* genericUI, int index, const std::string& message, int cost,
                                    const std::string& currencyCode, UpdateCallback updateCallback) = 0;
    virtual void SetUpFromController(const svc::backend::FriendInfo&) {}

    static constexpr float kPopupSeconds = 3;

protected:
    // The screen's callback after an answer of this item's function.
    virtual void RunUpdateCallback() {}
    // Calls a server-side function without a transport-error handler (a lost request changes
    // nothing); an answer runs while the item exists, then the update callback.
    void CallFunction(const std::string& function, eng::json::Tree parameter,
                      std::function<void(const svc::backend::ExecuteCloudScriptResult&)> answer);
    // A result popup for kPopupSeconds on the screen's generic UI.
    static void Popup(UI_GenericSetup* ui, GenericInfoType type, const std::string& title, const std::string& text);
};
