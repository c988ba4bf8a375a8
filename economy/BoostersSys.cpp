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

namespace {
SaveState_ActiveBooster* FindBooster(BoosterType type) {
    for (auto& booster : GameVars::saveState.boosters.list)
        if (booster.type == type) return &booster;
    return nullptr;
}
}  // namespace

bool BoostersSys::IsBoosterTypeActive(BoosterType type) {
    SaveState_ActiveBooster* booster = FindBooster(type);
    if (!booster) return false;
    booster->UpdateActive();
    return booster->isActive;
}

bool BoostersSys::IsAnyBoosterActive() {
    for (BoosterType type : {BoosterType::BingoBonus, BoosterType::TicketBonus, BoosterType::TokenBonus,
                             BoosterType::CentreDaub})
        if (IsBoosterTypeActive(type)) return true;
    return false;
}

void BoostersSys::ClearBoosters() { GameVars::saveState.boosters = SerializableActiveBoosterArray{}; }

void BoostersSys::BuyBooster(BoosterType type, float seconds) {
    SaveState_ActiveBooster* booster = FindBooster(type);
    if (!booster) {
        SaveState_ActiveBooster fresh;
        fresh.type = type;
        GameVars::saveState.boosters.list.push_back(fresh);
        booster = &GameVars::saveState.boosters.list.back();
    }
    if (IsBoosterTypeActive(type)) {
        booster->endTime.Set(booster->endTime.Get().AddSeconds(seconds));
        return;
    }
    const eng::DateTime now = eng::DateTime::Now();
    booster->startTime.Set(now);
    booster->endTime.Set(now.AddSeconds(seconds));
    booster->isActive = true;
}
