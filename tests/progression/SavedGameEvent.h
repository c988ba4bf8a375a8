#pragma once
#include <cstdint>

#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "progression/GameEventDef.h"

// The saved event "Beach Party" (id beach, run beach_1), from an hour before the server's now to a
// day after it, playable for playableHours more.
inline void StartSavedGameEvent(int numItems, int collected, GameEventState state, int playableHours = 20) {
    GameEventDef def;
    def.uniqueID = "beach_1";
    def.eventID = "beach";
    def.title = "Beach Party";
    def.introText = "Collect shells";
    def.winText = "You found them all";
    def.loseText = "The tide came in";
    def.itemName = "Shells";
    def.numItems = numItems;
    const int64_t now = KXUtils::ToEpoch(GameVars::GetServerDateTimeNow());
    def.startTimeUnix = now - 3600000;
    def.endTimeUnix = now + 86400000;
    def.playableUntilTimeUnix = now + int64_t{playableHours} * 3600000;
    auto& ev = GameVars::saveState.currentGameEvent;
    ev.InitEvent(def);
    ev.numCurrency = collected;
    ev.SetState(state);
}
