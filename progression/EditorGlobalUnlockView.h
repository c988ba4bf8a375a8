#pragma once
#include <string>

#include "platform/io/Json.h"

// An authoring overview line of the unlocks database; the game does not read it.
struct EditorGlobalUnlockView {
    std::string id;
    int numGamesPlayed = 0;
    RECORD(EditorGlobalUnlockView, id, numGamesPlayed)

    std::string ToString() const { return "Unlocked After: " + std::to_string(numGamesPlayed) + "  [" + id + "]"; }
};
