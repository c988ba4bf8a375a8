/*
 * Sends an invitation request through the social network when the player presses the button. The
 * press is gated on the social login being ready; after that the network's answer leads to the
 * statistic and the backend event.
 */
#include "backend/UI_Social_FB_Invite.h"

#include "backend/PlayFabCustomEvent_social_function.h"
#include "backend/PlayFabHelper.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "platform/services/social/SocialNetwork.h"

void UI_Social_FB_Invite::Awake() {
    eng::Ref<UI_Social_FB_Invite> self(this);
    if (auto* b = buttonInvite.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->InvitePressed();
        };
}

void UI_Social_FB_Invite::InvitePressed() {
    // Without a ready login the player gets the storyline instead, and nothing is requested or
    // counted.
    if (!PlayFabHelper::IsFacebookReady()) {
        if (auto* ui = eng::FindObjectOfType<UI_GenericSetup>())
            ui->ShowStoryline(
                storylineSocialHubNotLoggedIn, [] {}, "");
        return;
    }
    auto& social = svc::social::SocialNetwork::Current();
    social.Init(nullptr);
    // Counted whatever the answer: the press is what is measured.
    social.AppRequest(kMessage, kTitle, [](const svc::social::AppRequestResult& result) {
        // The callback holds nothing of the panel, so counting works even if the panel has gone
        // meanwhile.
        GameVars::saveState.stats.social_invites_clicked += 1;
        eng::Log::Info("FB.AppRequest done " + result.error);
        GameVars::SendSocialPlayfabEvent(PlayFabCustomEvent_social_function::INVITE_FRIENDS);
    });
}
