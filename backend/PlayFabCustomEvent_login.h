#pragma once

#include "backend/PlayFabCustomEvent_base.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/state/SaveState_Stats.h"

// "vmr_login": a login at the end of the title screen, with the saved statistics.
class PlayFabCustomEvent_login : public PlayFabCustomEvent_base {
public:
    SaveState_Stats stats;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_login, stats)

    PlayFabCustomEvent_login() : PlayFabCustomEvent_base("vmr_login"), stats(GameVars::saveState.stats.Clone()) {}

    bool CanSendToAnalytics() const override { return false; }
};
