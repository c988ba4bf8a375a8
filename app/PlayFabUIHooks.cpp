/*
 * Points the generic UI's static slots at the backend's login, writers and telemetry, and empties
 * the same slots again on Uninstall.
 */
#include "app/PlayFabUIHooks.h"

#include "backend/IngameLogin.h"
#include "backend/PlayFabCustomEvent_special_button_pressed.h"
#include "backend/PlayFabWriter.h"
#include "foundation/ui/UI_InternetTestPanel.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "foundation/ui/UI_StandardButton.h"

void PlayFabUIHooks::Install() {
    UI_Screen_Base::loginHook = [](std::function<void()> cb) { IngameLogin::LoginThen(std::move(cb)); };
    // The order counts: the error test, the error itself, then the retry.
    UI_InternetTestPanel::writerState = {&PlayFabWriter::IsInError, [] { return PlayFabWriter::GetError(); },
                                         &PlayFabWriter::ForceRetryAll};
    UI_StandardButton::specialButtonPressedHook = [](const std::string& buttonId) {
        PlayFabCustomEvent_special_button_pressed(buttonId).Send();
    };
}

// A slot added to Install has to be emptied here too.
void PlayFabUIHooks::Uninstall() {
    UI_Screen_Base::loginHook = nullptr;
    UI_InternetTestPanel::writerState = {};
    UI_StandardButton::specialButtonPressedHook = nullptr;
}
