#include "progression/GameEventSys.h"

#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"

SaveState_GameEvent& GameEventSys::GetGameEvent() { return GameVars::saveState.currentGameEvent; }

bool GameEventSys::IsGameEventExisting() {
    const auto& def = GetGameEvent().gameEventDef;
    if (!def) return false;
    const eng::DateTime now = GameVars::GetServerDateTimeNow();
    return KXUtils::FromEpoch(def->startTimeUnix) <= now && now <= KXUtils::FromEpoch(def->endTimeUnix);
}

bool GameEventSys::IsGameEventWithinPlayableTime() {
    if (!IsGameEventExisting()) return false;
    return GameVars::GetServerDateTimeNow() < KXUtils::FromEpoch(GetGameEvent().gameEventDef->playableUntilTimeUnix);
}

bool GameEventSys::CanUseGameEventPickups() {
    const GameEventState state = GetGameEvent().state;
    return IsGameEventWithinPlayableTime() &&
           (state == GameEventState::Active_NotViewed || state == GameEventState::Active_Viewed);
}
