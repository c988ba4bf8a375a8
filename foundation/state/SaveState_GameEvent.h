#pragma once
#include <optional>
#include <string>

#include "platform/io/Json.h"
#include "progression/GameEventDef.h"
#include "progression/GameEventState.h"

// The current game event. Without a definition it is written as a definition of defaults and so
// reads back as one with an empty id and times at 1970, which counts as an event not running.
struct SaveState_GameEvent {
    std::string uniqueID;
    int numCurrency = 0;  // event items collected
    GameEventState state = GameEventState::InitialState;
    std::optional<GameEventDef> gameEventDef;
    std::optional<GameEventDef> nextEventDef;
    RECORD(SaveState_GameEvent, uniqueID, numCurrency, state, gameEventDef, nextEventDef)

    void ClearEvent();
    // Starts a saved event from a copy of the definition.
    void InitEvent(const GameEventDef& def);
    void SetNextEvent(const GameEventDef& def) { nextEventDef = def.Clone(); }
    const std::optional<GameEventDef>& GetNextEvent() const { return nextEventDef; }
    GameEventState GetState() const { return state; }
    void SetState(GameEventState s) { state = s; }
};
