/*
 * Adds to the saved award counters and keeps the changed one between 0 and INT_MAX.
 */
#include "progression/StampsSys.h"

#include <climits>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"

void StampsSys::AddStampToStampChallenge(int listIndex, int amt) {
    auto& nums = GameVars::saveState.stampAwardCollection.typeNums;
    if (listIndex < 0 || listIndex >= SaveState_StampAwardCollection::kNumRarities) return;
    // A saved list that is too short is padded with zeros before it is indexed.
    if (nums.size() < SaveState_StampAwardCollection::kNumRarities)
        nums.resize(SaveState_StampAwardCollection::kNumRarities, 0);
    int& n = nums[static_cast<size_t>(listIndex)];
    // Summed in the wider type so it can't overflow: 3 with amt -5 ends at 0.
    const long long sum = static_cast<long long>(n < 0 ? 0 : n) + amt;
    n = sum > INT_MAX ? INT_MAX : (sum < 0 ? 0 : static_cast<int>(sum));
}
