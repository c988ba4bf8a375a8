#pragma once
#include "foundation/state/SerializableActiveBoosterArray.h"

// Timed boosters on the device clock.
class BoostersSys {
public:
    static SerializableActiveBoosterArray& GetBoosters();
    // A new list of four inactive boosters: BingoBonus, TicketBonus, TokenBonus, CentreDaub.
    static void InitBoostersOnce();
};
