#pragma once
#include <optional>
#include <string>

#include "platform/engine/Routine.h"
#include "progression/GameEventDef.h"

// Fetches a game event's pictures from the backend's content storage into the image cache's
// "GameEvents" folder, once each.
class GameEventHelper {
public:
    GameEventHelper() = delete;

    // The won, intro, lost and icon pictures in that order; nothing for no definition. Not awaited.
    static void LoadGameEventImages(const std::optional<GameEventDef>& def);
    // False (and nothing done) when the picture is cached already; else starts fetching it.
    static bool LoadGameEventImage(const std::string& cacheKey, const std::string& serverPath);
    // Finishes once the icon of that event is cached (at once when it already is).
    static eng::Routine LoadGameEventIconImage_Coroutine(std::string eventID);
    static bool UseCDN() { return true; }
};
