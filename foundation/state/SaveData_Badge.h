/*
 * One badge entry of the save, with its type, ID and amount; a fresh one has type None and amount
 * 0.
 */
#pragma once
#include <string>

#include "platform/io/Json.h"
#include "progression/BadgeType.h"

struct SaveData_Badge {
    BadgeType badgeType = BadgeType::None;
    std::string badgeID;
    int amount = 0;
    RECORD(SaveData_Badge, badgeType, badgeID, amount)

    SaveData_Badge Clone() const { return *this; }
    // "<type name> : <id> : <amount>"
    std::string ToString() const;
};
