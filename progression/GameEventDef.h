#pragma once
#include <cstdint>
#include <string>

#include "platform/io/Json.h"

// A server-defined, time-limited collection event. Times are milliseconds since 1970 (UTC).
struct GameEventDef {
    int overallIndex = 0;
    std::string uniqueID;
    int numItems = 0;
    std::string eventID;
    std::string title;
    std::string introText;
    std::string winText;
    std::string loseText;
    std::string itemName;
    int64_t startTimeUnix = 0;
    int64_t endTimeUnix = 0;
    int64_t playableUntilTimeUnix = 0;

    // Display texts, kept in memory only.
    std::string startTimeDisplay;
    std::string endTimeDisplay;
    std::string lengthDisplay;

    GameEventDef Clone() const { return *this; }

    RECORD(GameEventDef, overallIndex, uniqueID, numItems, eventID, title, introText, winText, loseText, itemName,
           startTimeUnix, endTimeUnix, playableUntilTimeUnix)
};
