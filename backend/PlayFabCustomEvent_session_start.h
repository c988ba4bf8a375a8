#pragma once

#include "backend/PlayFabCustomEvent_base.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/state/SaveState_Stats.h"

// "vmr_session_start": a session start after the login event, with the saved statistics.
class PlayFabCustomEvent_session_start : public PlayFabCustomEvent_base {
public:
    SaveState_Stats stats;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_session_start, stats)

    PlayFabCustomEvent_session_start()
        : PlayFabCustomEvent_base("vmr_session_start"),
          stats(GameVars::saveState.stats.Clone()) {}
};
