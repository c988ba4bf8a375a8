#include "progression/FeaturesSys.h"

#include "foundation/state/GameVars.h"

void FeaturesSys::SetAllFeaturesNotNewlyUnlocked() { GameVars::saveState.unlocks.newlyUnlockedIDs.list.clear(); }
