/*
 * Keeps timed boosters as entries in the save state, found by type. An entry's isActive flag can
 * be out of date, so IsBoosterTypeActive and BuyBooster call UpdateActive before they trust it.
 */
#include "economy/BoostersSys.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/io/DateTime.h"

SerializableActiveBoosterArray& BoostersSys::GetBoosters() { return GameVars::saveState.boosters; }

SaveState_ActiveBooster* BoostersSys::GetBoosterByType(BoosterType type, bool addIfNotThere) {
    auto& list = GetBoosters().list;
    for (auto& booster : list)
        if (booster.type == type) return &booster;
    if (!addIfNotThere) return nullptr;
    SaveState_ActiveBooster fresh;
    fresh.type = type;
    list.push_back(fresh);
    // Points into the saved list, so don't hold it across calls that append to or replace that
    // list.
    return &list.back();
}

bool BoostersSys::IsBoosterTypeActive(BoosterType type) {
    SaveState_ActiveBooster* booster = GetBoosterByType(type, false);
    if (!booster) return false;
    booster->UpdateActive();
    return booster->isActive;
}

bool BoostersSys::IsAnyBoosterActive() {
    for (BoosterType type :
         {BoosterType::BingoBonus, BoosterType::TicketBonus, BoosterType::TokenBonus, BoosterType::CentreDaub})
        if (IsBoosterTypeActive(type)) return true;
    return false;
}

void BoostersSys::BuyBooster(BoosterType type, float seconds) {
    SaveState_ActiveBooster* booster = GetBoosterByType(type, true);
    // Refreshed first, so a booster that ran out while nobody looked starts again from now
    // instead of being extended from its past end.
    booster->UpdateActive();
    if (booster->isActive) {
        // Adds to the end, not to now: with 10 minutes left, buying 1800 seconds gives 40 minutes.
        // The start time stays.
        booster->endTime.Set(booster->endTime.Get().AddSeconds(seconds));
        return;
    }
    // Read once, so that start and end lie exactly the bought seconds apart.
    const eng::DateTime now = eng::DateTime::Now();
    booster->startTime.Set(now);
    booster->endTime.Set(now.AddSeconds(seconds));
    booster->isActive = true;
}

void BoostersSys::InitBoostersOnce() {
    SerializableActiveBoosterArray fresh;
    for (BoosterType type :
         {BoosterType::BingoBonus, BoosterType::TicketBonus, BoosterType::TokenBonus, BoosterType::CentreDaub}) {
        SaveState_ActiveBooster booster;
        booster.type = type;
        fresh.list.push_back(booster);
    }
    // Replaces the whole list, running boosters included.
    GameVars::saveState.boosters = std::move(fresh);
}

// Leaves no entries at all; BuyBooster adds one again when needed.
void BoostersSys::ClearBoosters() { GameVars::saveState.boosters = SerializableActiveBoosterArray{}; }
