/*
 * Wraps the badge list as a record; the vector itself does not reject duplicates.
 */
#pragma once
#include <vector>

#include "foundation/state/SaveData_Badge.h"
#include "platform/io/Json.h"

struct SaveData_Badges {
    std::vector<SaveData_Badge> badgesList;
    RECORD(SaveData_Badges, badgesList)
};
