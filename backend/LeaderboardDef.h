#pragma once
#include <string>

#include "platform/io/Json.h"

// An authored leaderboard: the backend statistic it ranks, where its tab sits (group and tab
// within the group) and the names it shows under.
struct LeaderboardDef {
    enum class TimeOutType { None = 0, Daily = 1, Weekly = 2 };

    int groupIndex = 0;
    int tabIndex = 0;
    std::string playfabID;
    std::string displayName_Title;
    std::string displayName_Tab;
    std::string infoText;
    TimeOutType timeOutType = TimeOutType::None;
    RECORD(LeaderboardDef, groupIndex, tabIndex, playfabID, displayName_Title, displayName_Tab, infoText, timeOutType)

    // "<statistic> : <group> / <tab>", for authoring lists.
    std::string ToString() const {
        return playfabID + " : " + std::to_string(groupIndex) + " / " + std::to_string(tabIndex);
    }
};
