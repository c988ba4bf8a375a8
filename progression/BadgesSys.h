#pragma once
#include <string>

#include "foundation/state/SaveData_Badge.h"
#include "progression/BadgeType.h"

// The saved badges.
class BadgesSys {
public:
    // One more of the badge; a new badge of amount 1 when none is saved yet. Nothing is saved here.
    static void AwardBadge(BadgeType type, const std::string& badgeID);
    // None when no badge of that type and id is saved.
    static SaveData_Badge* GetBadge(BadgeType type, const std::string& badgeID);
};
