#pragma once

// Feature unlocks of the save state.
class FeaturesSys {
public:
    // Clears every feature's newly-unlocked mark (the list of newly unlocked ids becomes empty).
    static void SetAllFeaturesNotNewlyUnlocked();
};
