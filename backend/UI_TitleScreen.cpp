/*
 * Prepares the title screen by building its base, hooking up the privacy button and showing the
 * build string. A press logs the step, opens the policy page and reports the click as an event.
 */
#include "backend/UI_TitleScreen.h"

#include <string>

#include "backend/PlayFabCustomEvent_link_clicked.h"
#include "backend/SystemConsts.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Engine.h"

void UI_TitleScreen::Start() {
    GenerateUILoader();
    InitScreenBase();
    eng::Ref<UI_TitleScreen> self(this);
    if (auto* b = buttoner_PrivacyPolicy.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->PrivacyPressed();
        };
    if (auto* t = versionText.Get()) t->text = GameVars::GetBuildString();
}

void UI_TitleScreen::PrivacyPressed() {
    // Logged before the page opens, since opening it can put the game in the background.
    GameVars::LogFTUE(FTUE_step::POLICY);
    eng::Application::OpenURL(SystemConsts::url_privacyPolicy);
    PlayFabCustomEvent_link_clicked(PlayFabCustomEvent_link_clicked_id::PRIVACY_POLICY).Send();
}
