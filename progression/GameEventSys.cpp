/*
 * Runs the saved game event by server time: whether it exists, whether it can still be played, and
 * whether it is won or lost. Currency is added only in the playable period, and each addition
 * updates the state at once. Won and Lost are reached only from an active state, so later updates
 * leave a finished event alone.
 */
#include "progression/GameEventSys.h"

#include "backend/PlayFabCustomEvent_gameevent.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"
#include "progression/BadgesSys.h"

namespace {
bool IsActive(GameEventState state) {
    return state == GameEventState::Active_NotViewed || state == GameEventState::Active_Viewed;
}
}  // namespace

SaveState_GameEvent& GameEventSys::GetGameEvent() { return GameVars::saveState.currentGameEvent; }

bool GameEventSys::IsGameEventExisting() {
    const auto& def = GetGameEvent().gameEventDef;
    if (!def) return false;
    const eng::DateTime now = GameVars::GetServerDateTimeNow();
    // Both ends are inclusive: the event still exists at the exact end time.
    return KXUtils::FromEpoch(def->startTimeUnix) <= now && now <= KXUtils::FromEpoch(def->endTimeUnix);
}

bool GameEventSys::IsGameEventWithinPlayableTime() {
    if (!IsGameEventExisting()) return false;
    // Existence is checked first, which also guarantees the definition read here. Unlike the end
    // time, the playable-until moment itself is already too late.
    return GameVars::GetServerDateTimeNow() < KXUtils::FromEpoch(GetGameEvent().gameEventDef->playableUntilTimeUnix);
}

bool GameEventSys::CanUseGameEventPickups() {
    return IsGameEventWithinPlayableTime() && IsActive(GetGameEvent().state);
}

void GameEventSys::AddGameEventCurrency(int amount) {
    if (!IsGameEventWithinPlayableTime()) return;
    // The state is not checked, so currency keeps counting after a win while the period lasts.
    // With 20 items needed and 18 held, adding 2 makes an active event Won.
    GetGameEvent().numCurrency += amount;
    UpdateGameEventState();
}

void GameEventSys::UpdateGameEventState() {
    if (!IsGameEventExisting()) return;
    SaveState_GameEvent& ev = GetGameEvent();
    // An event in its initial state is left as it is, whatever its currency; it has to be made
    // active elsewhere before it can be won or lost.
    if (ev.state == GameEventState::InitialState) {
        eng::Log::Info("UpdateGameEventState initial state");
        return;
    }
    if (!IsActive(ev.state)) return;
    // The target is tested first: an event that reached it is won even after its playable period.
    if (ev.numCurrency >= ev.gameEventDef->numItems)
        ev.state = GameEventState::Won;
    else if (!IsGameEventWithinPlayableTime())
        ev.state = GameEventState::Lost;
}

void GameEventSys::AwardGameEventBadge() {
    if (!IsGameEventExisting()) return;
    // The badge is stored under the event id, which is also what the icon's file name is built
    // from.
    BadgesSys::AwardBadge(BadgeType::GameEvent, GetGameEvent().gameEventDef->eventID);
}

void GameEventSys::SendGameEventPlayfabEvent(const SaveState_GameEvent& ev,
                                             PlayFabCustomEvent_gameevent_result result) {
    const std::string eventID = ev.gameEventDef ? ev.gameEventDef->eventID : std::string();
    // The saved record has its own unique id, which stands in when the definition is gone; the
    // event id has no such fallback and is sent empty.
    const std::string uniqueID = ev.gameEventDef ? ev.gameEventDef->uniqueID : ev.uniqueID;
    PlayFabCustomEvent_gameevent telemetry(eventID, uniqueID, result);
    telemetry.Send();
}
