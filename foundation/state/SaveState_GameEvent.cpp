/*
 * Clears or starts the current event. Neither touches nextEventDef, so a next event that was set
 * earlier survives both.
 */
#include "foundation/state/SaveState_GameEvent.h"

void SaveState_GameEvent::ClearEvent() {
    gameEventDef.reset();
    numCurrency = 0;
    state = GameEventState::InitialState;
    uniqueID.clear();
}

void SaveState_GameEvent::InitEvent(const GameEventDef& def) {
    gameEventDef = def.Clone();
    numCurrency = 0;
    state = GameEventState::Active_NotViewed;
    uniqueID = gameEventDef->uniqueID;
}
