/*
 * Checks event definitions from the server, builds the names of their pictures and formats their
 * times. The id check guards both the whole definition and each name built from an id.
 */
#include "progression/GameEventDef.h"

#include <cstdio>

#include "foundation/core/KXUtils.h"

eng::DateTime GameEventDef::GetEndDateTime() const { return KXUtils::FromEpoch(endTimeUnix); }

eng::DateTime GameEventDef::GetPlayableUntilDateTime() const { return KXUtils::FromEpoch(playableUntilTimeUnix); }

bool GameEventDef::IsSafeID(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    // Explicit ranges keep the test independent of the locale and shut out dots, slashes and
    // spaces, which could change a path.
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::optional<std::string> GameEventDef::Problem() const {
    // The first problem found is the one returned. A start equal to the end passes, and the
    // playable-until time is not compared.
    if (!IsSafeID(eventID)) return "event id \"" + eventID + "\" is not safe";
    if (numItems < 1) return "event " + eventID + " has " + std::to_string(numItems) + " items to collect";
    if (startTimeUnix > endTimeUnix) return "event " + eventID + " starts after its end";
    return std::nullopt;
}

std::string GameEventDef::ReturnNameAll_Static(PathType type, const std::string& eventID, const std::string& file,
                                               const std::string& ext) {
    // The id comes from the server and becomes part of file paths and content keys.
    if (!IsSafeID(eventID)) return {};
    // For id "spring_1" and the icon, the key is "spring_1_gameevent_icon.png", the server path
    // "GameEvents/spring_1/gameevent_icon.png" and the load path
    // "CachedDownloads/GameEvents/spring_1_gameevent_icon".
    switch (type) {
        case PathType::Key: return eventID + "_" + file + ext;
        case PathType::ServerPath: return std::string(gameEvents) + "/" + eventID + "/" + file + ext;
        case PathType::LoadPath: return std::string(cachedPath) + "/" + eventID + "_" + file;
    }
    return {};
}

void GameEventDef::UpdateDisplay() {
    const eng::DateTime start = KXUtils::FromEpoch(startTimeUnix);
    const eng::DateTime end = KXUtils::FromEpoch(endTimeUnix);
    auto shortDate = [](eng::DateTime d) {
        char buf[16];
        // Day, month and four-digit year take 10 characters plus the terminator, which fits the
        // buffer.
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.Day(), d.Month(), d.Year());
        return std::string(buf);
    };
    startTimeDisplay = shortDate(start);
    endTimeDisplay = shortDate(end);
    lengthDisplay = (end - start).ToString();
}
