#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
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
    // Shows a cached event picture in image once it is read (then calls shown); an empty load path
    // (an unsafe event id) or a picture that does not read leaves the image as it was.
    static void LoadCachedPicture(eng::Ref<eng::RawImage> image, const std::string& loadPath, bool png,
                                  std::function<void()> shown = {});
};
