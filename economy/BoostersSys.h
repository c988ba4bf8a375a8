#pragma once
#include "foundation/state/SerializableActiveBoosterArray.h"

// Timed boosters on the device clock.
class BoostersSys {
public:
    static SerializableActiveBoosterArray& GetBoosters();
    // A new list of four inactive boosters: BingoBonus, TicketBonus, TokenBonus, CentreDaub.
    static void InitBoostersOnce();
    // True when the saved booster of that type exists and still runs (its flag is refreshed first).
    static bool IsBoosterTypeActive(BoosterType type);
    static bool IsAnyBoosterActive();
    // Replaces the saved list with an empty one.
    static void ClearBoosters();
    // Lengthens a running booster by the seconds, else starts it now for them (made when missing).
    static void BuyBooster(BoosterType type, float seconds);
};
