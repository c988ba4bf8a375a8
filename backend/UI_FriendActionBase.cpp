/*
 * Gives friend actions a common call path: the server function's answer goes first to the action's
 * own handler and then to RunUpdateCallback, and both are dropped once the item is destroyed.
 */
#include "backend/UI_FriendActionBase.h"

#include "backend/PlayFabHelper.h"
#include "foundation/ui/UI_GenericSetup.h"

void UI_FriendActionBase::CallFunction(const std::string& function, eng::json::Tree parameter,
                                       std::function<void(const svc::backend::ExecuteCloudScriptResult&)> answer) {
    eng::Ref<UI_FriendActionBase> self(this);
    PlayFabHelper::ExecuteCloudScript(
        function, std::move(parameter),
        [self, answer](const svc::backend::ExecuteCloudScriptResult& result) {
            if (!self) return;
            if (answer) answer(result);
            // Resolved again because the handler just run may have destroyed the item.
            if (auto* s = self.Get()) s->RunUpdateCallback();
        },
        nullptr);
}

void UI_FriendActionBase::Popup(UI_GenericSetup* ui, GenericInfoType type, const std::string& title,
                                const std::string& text) {
    if (ui) ui->AddInfoPopup(type, title, text, kPopupSeconds);
}
