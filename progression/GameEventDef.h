#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/io/DateTime.h"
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

    static constexpr const char* gameEvents = "GameEvents";  // image-cache sub-folder
    static constexpr const char* cachedPath = "CachedDownloads/GameEvents";

    // Which name of an event picture: the image-cache key, the backend content key, or the path in
    // the writable data folder (without extension; the image loader adds it).
    enum class PathType { Key = 0, ServerPath = 1, LoadPath = 2 };

    GameEventDef Clone() const { return *this; }
    eng::DateTime GetEndDateTime() const;
    eng::DateTime GetPlayableUntilDateTime() const;

    std::string GetImagePath_Icon(PathType type) const { return GetImagePath_Icon_Static(type, eventID); }
    std::string GetImagePath_Intro(PathType type) const { return ReturnNameAll(type, "gameevent_intro", ".jpg"); }
    std::string GetImagePath_Won(PathType type) const { return ReturnNameAll(type, "gameevent_won", ".jpg"); }
    std::string GetImagePath_Lost(PathType type) const { return ReturnNameAll(type, "gameevent_lost", ".jpg"); }
    static std::string GetImagePath_Icon_Static(PathType type, const std::string& eventID) {
        return ReturnNameAll_Static(type, eventID, "gameevent_icon", ".png");
    }
    std::string ReturnNameAll(PathType type, const std::string& file, const std::string& ext) const {
        return ReturnNameAll_Static(type, eventID, file, ext);
    }
    // Empty for an id that is not safe in a path (see IsSafeID): nothing is loaded or fetched then.
    static std::string ReturnNameAll_Static(PathType type, const std::string& eventID, const std::string& file,
                                            const std::string& ext);
    // 1 to 64 ASCII letters, digits or underscores.
    static bool IsSafeID(const std::string& id);
    // Why the definition can't be taken from the server (an unsafe id, no items to collect, a start
    // after its end); none when it is sound.
    std::optional<std::string> Problem() const;
    // Not called by the game: display texts of the start, the end and the length.
    void UpdateDisplay();
    std::string ToString() const { return eventID + " : " + title + " : " + std::to_string(numItems); }

    RECORD(GameEventDef, overallIndex, uniqueID, numItems, eventID, title, introText, winText, loseText, itemName,
           startTimeUnix, endTimeUnix, playableUntilTimeUnix)
};
