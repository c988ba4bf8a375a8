#pragma once
#include "foundation/state/SaveState_GameEvent.h"

// Queries of the current game event, on the server clock.
class GameEventSys {
public:
    // The save state's current game event.
    static SaveState_GameEvent& GetGameEvent();
    // It has a definition and the server now lies within its start and end (both included).
    static bool IsGameEventExisting();
};
