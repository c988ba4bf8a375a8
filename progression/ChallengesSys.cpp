#include "progression/ChallengesSys.h"

#include <algorithm>
#include <string>

#include "foundation/state/GameVars.h"
#include "platform/engine/Log.h"
#include "progression/ChallengesDB.h"

void ChallengesSys::ClearAndInitAllInitialChallenges() {
    std::vector<SingleTimedChallenge> slots;
    for (int i = 0; i < kNumSlots; ++i) slots.push_back(MakeInitialChallenge(i));
    GameVars::saveState.timedChallenges = std::move(slots);
}

SingleTimedChallenge ChallengesSys::MakeInitialChallenge(int slotIndex) {
    SingleTimedChallenge slot;
    const ChallengesDB* db = ChallengesDB::Get();
    const size_t authored = db ? db->challenge_initialDefs.size() : 0;
    if (slotIndex >= 0 && static_cast<size_t>(slotIndex) < authored) {
        SetChallengeFromDef(slot, db->challenge_initialDefs[static_cast<size_t>(slotIndex)]);
    } else {
        eng::Log::Error("ChallengesSys: no initial challenge definition for slot " + std::to_string(slotIndex) +
                        " (" + std::to_string(authored) + " authored); the slot starts empty");
    }
    slot.state = SingleTimedChallengeState::FirstTime;
    return slot;
}

int ChallengesSys::GetNumChallengesInactive() {
    const auto& slots = GameVars::saveState.timedChallenges;
    return static_cast<int>(std::count_if(slots.begin(), slots.end(),
                                          [](const SingleTimedChallenge& c) { return !c.IsActive(); }));
}

void ChallengesSys::SetChallengeFromDef(SingleTimedChallenge& slot, const ChallengeDefinition& def) {
    slot.StartTimerSeconds(static_cast<float>(def.timeMinutes) * 60);
    slot.challengeType = def.challengeType;
    slot.challengeAmt = def.challengeAmt;
    slot.state = SingleTimedChallengeState::Active;
    slot.rewardInventoryItemID = def.rewardInventoryItem;
}
