#pragma once
#include <string>

#include "platform/io/Json.h"

// The group and tab the leaderboards open with when the player comes from prevSceneName.
struct LeaderboardStartTab {
    std::string prevSceneName;
    int groupID = 0;
    int tabID = 0;
    RECORD(LeaderboardStartTab, prevSceneName, groupID, tabID)
};
