#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/Json.h"

// The game version the backend requires ("GameVersion_GooglePlay" / "GameVersion_Ios").
struct GameVersionDef {
    int64_t dateTimeUploaded = 0;  // 64-bit date value; 0 = nothing downloaded
    int versionNumber = 0;
    std::string releaseNotes;
    bool forceUpgrade = false;
    bool debugOnly = false;
    RECORD(GameVersionDef, dateTimeUploaded, versionNumber, releaseNotes, forceUpgrade, debugOnly)
};

enum class GameVersionPlatform { GooglePlay_Android = 0, iTunes_ios = 1 };

// A release of the release-history overlay, listed in the global database.
struct GameVersionDefAsset {
    GameVersionPlatform platform = GameVersionPlatform::GooglePlay_Android;
    std::vector<std::string> privateReleaseNotes;
    GameVersionDef versionDef;
    RECORD(GameVersionDefAsset, platform, privateReleaseNotes, versionDef)
};
