#pragma once
#include "backend/PlayFabCustomEvent_gameevent_result.h"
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
    // Event items collected in a game; outside the playable period nothing is added.
    static void AddGameEventCurrency(int amount);
    // An active event is won once the target is reached, else lost after its playable period.
    static void UpdateGameEventState();
    // The event's badge, for a won event.
    static void AwardGameEventBadge();
    // Builds "vmr_gameevent" for the event; its send switch keeps it from the backend.
    static void SendGameEventPlayfabEvent(const SaveState_GameEvent& ev, PlayFabCustomEvent_gameevent_result result);

    static void Debug_SetGameEventLost() { GetGameEvent().SetState(GameEventState::Lost); }
    static void Debug_SetGameEventWon() { GetGameEvent().SetState(GameEventState::Won); }
    static void Debug_SetGameEventReset() { GetGameEvent().ClearEvent(); }
};
