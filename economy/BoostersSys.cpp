#include "economy/BoostersSys.h"

#include "foundation/state/GameVars.h"

SerializableActiveBoosterArray& BoostersSys::GetBoosters() { return GameVars::saveState.boosters; }

void BoostersSys::InitBoostersOnce() {
    SerializableActiveBoosterArray fresh;
    for (BoosterType type : {BoosterType::BingoBonus, BoosterType::TicketBonus, BoosterType::TokenBonus,
                             BoosterType::CentreDaub}) {
        SaveState_ActiveBooster booster;
        booster.type = type;
        fresh.list.push_back(booster);
    }
    GameVars::saveState.boosters = std::move(fresh);
}
