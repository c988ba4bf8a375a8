#include "progression/GameEventSys.h"

#include "foundation/state/GameVars.h"

SaveState_GameEvent& GameEventSys::GetGameEvent() { return GameVars::saveState.currentGameEvent; }

bool GameEventSys::IsGameEventExisting() {
    const auto& def = GetGameEvent().gameEventDef;
    if (!def) return false;
    const int64_t now = eng::ToEpochMilliseconds(GameVars::GetServerDateTimeNow());
    return now >= def->startTimeUnix && now <= def->endTimeUnix;
}
