#pragma once
#include <string>

#include "platform/io/Json.h"

// A gated feature: it opens once the player has played numGamesPlayed games (-1: from the start).
// The story node is named.
struct UnlockDef {
    int numGamesPlayed = 0;
    std::string uniqueID;
    std::string lockText;
    std::string storylineNode;  // shown by the level over when the feature opens
    RECORD(UnlockDef, numGamesPlayed, uniqueID, lockText, storylineNode)

    // Empty once enough games are played; otherwise the lock text and how many more games open it.
    std::string GetLockInfoText() const;
    std::string ToString() const { return uniqueID + "   [" + std::to_string(numGamesPlayed) + "]"; }
};
