/*
 * Shows one canned message and, on a press, sends its index rather than its text to a cloud
 * function, together with the ids of sender and friend. The reply ends in a popup on the screen
 * that owns the row. The friend comes from SetUpFromController, which has to run before the press,
 * because InitFromController leaves info untouched.
 */
#include "backend/UI_FriendMessageItem.h"

#include "backend/PlayFabCustomEvent_social_function.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "backend/UI_Social_Friends.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"

namespace sb = svc::backend;

void UI_FriendMessageItem::InitFromController(UI_GenericSetup* setup, int itemIndex, const std::string& message, int,
                                              const std::string&, UpdateCallback update) {
    genericUI = setup;
    index = itemIndex;
    updateCallback = std::move(update);
    if (auto* t = textTitle.Get()) t->text = message;
    eng::Ref<UI_FriendMessageItem> self(this);
    if (auto* b = buttonSend.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->SendPressed();
        };
}

// Turns the codes listed here into text for the player; any other code comes back unchanged and is
// shown as it is.
std::string UI_FriendMessageItem::ErrorText(const std::string& error) {
    if (error == "not_reciprocal_friend")
        return "Can't send a message because your friend doesn't have you listed as their friend.";
    if (error == "PushServiceError") return "Push Service Error. Maybe your friend has deleted Tollymere.";
    if (error == "PushNotEnabledForAccount") return "Push Notifications Not Enabled for your Friend's Account";
    return error;
}

void UI_FriendMessageItem::SendPressed() {
    GameVars::SendSocialPlayfabEvent(PlayFabCustomEvent_social_function::ATTEMPT_SENT_MESSAGE);
    eng::json::Tree params;
    eng::json::Write(params, SendMessageParams{PlayFabHelper::currentLoggedInPlayFabID,
                                               info.Profile ? info.Profile->PlayerId : info.FriendPlayFabId, index});
    eng::Ref<UI_FriendMessageItem> self(this);
    CallFunction(SystemConsts::playfabcloudscript_SendFriendNotification, std::move(params),
                 [self](const sb::ExecuteCloudScriptResult& result) {
                     // The row may be gone by the time the reply arrives; ui is then null, and the
                     // popups below receive it that way.
                     UI_GenericSetup* ui = self ? self->genericUI.Get() : nullptr;
                     SendMessageResponse response;
                     // The order of the tests matters: a failed call has its own message, a null
                     // or unreadable result is reported as unknown, and only after both is
                     // response filled in, so that its error field means something.
                     if (result.Error) {
                         eng::Log::Info(result.Error->Message);
                         Popup(ui, GenericInfoType::Error, "Friend Message Error", result.Error->Message);
                     } else if (result.FunctionResult.is_null() ||
                                !PlayFabHelper::ReadFunctionResult(result, response, "SendFriendNotification")) {
                         Popup(ui, GenericInfoType::Error, "Friend Message Error", "Unknown");
                     } else {
                         eng::Log::Info("Response " + response.error);
                         if (response.error.empty())
                             Popup(ui, GenericInfoType::Info, "Friend Message", "Message Sent OK.");
                         else
                             Popup(ui, GenericInfoType::Error, "Friend Message Error", ErrorText(response.error));
                     }
                 });
}
