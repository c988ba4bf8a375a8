/*
 * Fills the fields that telemetry events share from the current game state and hands sendable
 * events to the backend helper.
 */
#include "backend/PlayFabCustomEvent_base.h"

#include "backend/PlayFabCustomEvents.h"
#include "backend/PlayFabHelper.h"
#include "economy/AppsFlyerData.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"

PlayFabCustomEvent_base::PlayFabCustomEvent_base(const std::string& eventName) {
    ver = kFormatVersion;
    ev = eventName;
    abValue = GameVars::currentABValue;
    tDays = GameVars::GetDaysSinceFirstLogin();
    tHours = GameVars::GetHoursSinceFirstLogin();
    tGms = GameVars::saveState.progress.numGamesPlayed;
    pfID = PlayFabHelper::currentLoggedInPlayFabID;
    build = GameVars::GetBuildNumber();
    attr = GameVars::appsFlyerData.status;
    plat = "ANDROID";
}

void PlayFabCustomEvent_base::Send() {
    // Events whose switch is off leave no trace: no count, no dictionary.
    if (!CanSendToPlayfab()) return;
    ++PlayFabCustomEvents::customEventCount;
    PlayFabHelper::SendCustomTelemetryEvent(ev, PlayFabCustomEvents::ClassToDictionary(*this));
}

eng::json::Value PlayFabCustomEvent_base::ToDictionary() const {
    eng::json::Value all;
    // The record used here is the base's own, so subclass fields are left out; WithOwnFields adds
    // them.
    eng::json::Write(all, *this);
    return all;
}
