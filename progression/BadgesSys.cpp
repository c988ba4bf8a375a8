/*
 * Counts earned badges in the saved game state. A linear search matches type and id together, so
 * equal ids of different types are counted apart.
 */
#include "progression/BadgesSys.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"

void BadgesSys::AwardBadge(BadgeType type, const std::string& badgeID) {
    if (SaveData_Badge* badge = GetBadge(type, badgeID)) {
        badge->amount += 1;
        return;
    }
    GameVars::saveState.badges.badgesList.push_back(SaveData_Badge{type, badgeID, 1});
}

SaveData_Badge* BadgesSys::GetBadge(BadgeType type, const std::string& badgeID) {
    for (auto& badge : GameVars::saveState.badges.badgesList)
        if (badge.badgeType == type && badge.badgeID == badgeID) return &badge;
    return nullptr;
}
