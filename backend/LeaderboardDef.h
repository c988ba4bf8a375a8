#pragma once
#include <string>

#include "platform/io/Json.h"

// An authored leaderboard: the backend statistic it ranks and the name it shows under.
struct LeaderboardDef {
    std::string playfabID;
    std::string displayName;
    RECORD(LeaderboardDef, playfabID, displayName)
};
