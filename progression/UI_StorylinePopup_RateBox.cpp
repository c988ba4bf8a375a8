/*
 * Runs a two-button rating prompt. Start wires the buttons to the press handlers, and both
 * handlers end by closing the popup that holds the box. The rating itself is a static step: it
 * reports the event, opens a store link picked by build, then marks the player as having rated and
 * saves. Being static, it can run without a box, with the caller's screen name going into the
 * event.
 */
#include "progression/UI_StorylinePopup_RateBox.h"

#include "backend/PlayFabCustomEvent_link_clicked.h"
#include "backend/PlayFabCustomEvent_rated_game.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/core/SKUHelper.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "progression/UI_StorylinePopup.h"

std::string UI_StorylinePopup_RateBox::iosRatingAddress;

namespace {
const ResetRegistry::Keep kept{"UI_StorylinePopup_RateBox", UI_StorylinePopup_RateBox::iosRatingAddress};
}  // namespace

void UI_StorylinePopup_RateBox::Start() {
    // The callbacks hold a reference that is looked up at press time, so a press after the box has
    // gone does nothing.
    eng::Ref<UI_StorylinePopup_RateBox> self(this);
    if (auto* b = buttonRate.Get())
        b->clickedCallback = [self] {
            if (auto* box = self.Get()) box->RatePressed();
        };
    if (auto* b = buttonNoThanks.Get())
        b->clickedCallback = [self] {
            if (auto* box = self.Get()) box->NoThanksPressed();
        };
}

void UI_StorylinePopup_RateBox::RatePressed() {
    DoRateMePressed("LevelOver");
    ClosePopup();
}

void UI_StorylinePopup_RateBox::NoThanksPressed() {
    eng::Log::Info("No Pressed");
    ClosePopup();
}

void UI_StorylinePopup_RateBox::ClosePopup() {
    if (auto* popup = popupScript.Get()) popup->CloseIt();
}

void UI_StorylinePopup_RateBox::DoRateMePressed(const std::string& fromScreen) {
    PlayFabCustomEvent_rated_game(fromScreen).Send();
    // Stays empty on a build for neither store, or on iOS while the address is unset. Then no page
    // opens and no click is reported, but the rated mark below is still set and saved.
    std::string link;
    if (SKUHelper::IsGooglePlay())
        link = "market://details?id=" + eng::Application::identifier;
    else if (SKUHelper::IsIOS())
        link = iosRatingAddress;
    if (!link.empty()) {
        eng::Application::OpenURL(link);
        PlayFabCustomEvent_link_clicked(PlayFabCustomEvent_link_clicked_id::RATEBOX).Send();
    }
    GameVars::saveState.rateApp.beenRated = true;
    SaveData::LocalSaveAll();
}
