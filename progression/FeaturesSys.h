#pragma once
#include <string>
#include <vector>

#include "progression/UnlockDef.h"

// Feature unlocks of the save state. Nothing here saves.
class FeaturesSys {
public:
    // Opens the feature, and marks it newly unlocked unless it opens from the start or is marked
    // already (an open feature is marked again).
    static void SetFeatureUnlocked(const std::string& unlockID, bool isStartUnlocked);
    static bool IsFeatureUnlocked(const std::string& unlockID);
    static void SetFeatureNotNewlyUnlocked(const std::string& unlockID);
    // Clears every feature's newly-unlocked mark (the list of newly unlocked ids becomes empty).
    static void SetAllFeaturesNotNewlyUnlocked();
    // True when the gate opens now by the games played; a gate of -1 opens silently (false).
    static bool TryTestUnlock(const UnlockDef& def);
    // The level over's test after a game: every gate of the database, in order, that is not open
    // yet and opens now. The caller shows each one's story node.
    static std::vector<const UnlockDef*> TestUnlocksAfterGame();
};
