#pragma once
#include "foundation/state/SaveState_GameEvent.h"

// The saved current game event, judged on the server clock.
class GameEventSys {
public:
    static SaveState_GameEvent& GetGameEvent();
    // The saved event has a definition and start <= now <= end.
    static bool IsGameEventExisting();
    // Existing and now before the end of its playable period.
    static bool IsGameEventWithinPlayableTime();
    // Within playable time and active, so game-event tokens may lie on the cards.
    static bool CanUseGameEventPickups();
};
