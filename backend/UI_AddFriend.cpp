/*
 * Sends the typed player id as a friend request and brings the panel back to a usable state on
 * either answer. A press shows the spinner and hides the button, and both answers reverse that.
 * Success then notifies the player and runs completeCB, while failure shows an error panel for
 * kErrorSeconds.
 */
#include "backend/UI_AddFriend.h"

#include "backend/PlayFabCustomEvent_social_function.h"
#include "backend/PlayFabHelper.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"

namespace sb = svc::backend;

namespace {
eng::Routine HideLater(eng::Ref<eng::GameObject> panel, float seconds) {
    // The panel may be destroyed during the wait, so the reference is resolved only afterwards.
    co_await eng::WaitForSeconds(seconds);
    if (auto* p = panel.Get()) p->SetActive(false);
}
}  // namespace

void UI_AddFriend::Awake() {
    // Awake replaces both callbacks with empty ones, so an owner has to assign its own after Awake
    // has run.
    completeCB = [] {};
    showSpinnerCB = [](bool) {};
    if (auto* p = errorPanel.Get()) p->SetActive(false);
    eng::Ref<UI_AddFriend> self(this);
    if (auto* b = addFriendButton.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->AddFriendPressed();
        };
}

std::string UI_AddFriend::ErrorText(sb::ErrorCode code) {
    switch (code) {
        case sb::ErrorCode::UsersAlreadyFriends: return "Error: Already Friends";
        case sb::ErrorCode::AccountNotFound: return "Error: Account Not Found";
        case sb::ErrorCode::InvalidParams: return "Error: Invalid ID";
        // Codes without a text of their own show the backend's name for the error.
        default: return sb::ErrorName(code);
    }
}

void UI_AddFriend::AddFriendPressed() {
    if (showSpinnerCB) showSpinnerCB(true);
    auto* input = inputField.Get();
    // The id is copied before the field is cleared, because the success message still needs it.
    const std::string id = input ? input->text() : "";
    if (input) input->SetText("");
    if (auto* b = addFriendButton.Get()) b->gameObject()->SetActive(false);
    eng::Ref<UI_AddFriend> self(this);
    PlayFabHelper::AddFriend(
        id,
        [self, id](const sb::AddFriendResult&) {
            auto* s = self.Get();
            // If this component is gone when the answer comes, the notice, the event and
            // completeCB are all skipped.
            if (!s) return;
            if (s->showSpinnerCB) s->showSpinnerCB(false);
            if (auto* b = s->addFriendButton.Get()) b->gameObject()->SetActive(true);
            GameVars::AddIngameNotification("Friend Added", "Friend id " + id + " successfully added");
            GameVars::SendSocialPlayfabEvent(PlayFabCustomEvent_social_function::ADDED_FRIEND);
            if (s->completeCB) s->completeCB();
        },
        [self](const sb::Error& error) {
            auto* s = self.Get();
            if (!s) return;
            if (auto* b = s->addFriendButton.Get()) b->gameObject()->SetActive(true);
            if (s->showSpinnerCB) s->showSpinnerCB(false);
            const std::string text = ErrorText(error.error);
            if (auto* t = s->errorText.Get()) t->text = text;
            eng::Log::Info(text);
            if (auto* p = s->errorPanel.Get()) {
                p->SetActive(true);
                // The wait runs on the shared manager and not on this component, and is handed the
                // panel reference instead of a raw pointer.
                CoroutineManager::Inst()->StartCoroutine(HideLater(s->errorPanel, kErrorSeconds));
            }
        });
}
