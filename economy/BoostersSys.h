#pragma once
#include "economy/BoosterType.h"
#include "foundation/state/SerializableActiveBoosterArray.h"

// Timed boosters on the device clock.
class BoostersSys {
public:
    static SerializableActiveBoosterArray& GetBoosters();
    // The first saved entry of the type; with addIfNotThere a new inactive one is appended when
    // there is none, otherwise none.
    static SaveState_ActiveBooster* GetBoosterByType(BoosterType type, bool addIfNotThere);
    // False without an entry (nothing appended); else the entry's flag after a refresh.
    static bool IsBoosterTypeActive(BoosterType type);
    static bool IsAnyBoosterActive();
    // Extends a running booster by the seconds, or starts it now for them.
    static void BuyBooster(BoosterType type, float seconds);
    // A new list of four inactive boosters: BingoBonus, TicketBonus, TokenBonus, CentreDaub.
    static void InitBoostersOnce();
    static void ClearBoosters();
};
