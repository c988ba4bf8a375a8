#pragma once
#include "progression/ChallengeDefinition.h"
#include "progression/SingleTimedChallenge.h"

// The three saved timed challenges.
class ChallengesSys {
public:
    static constexpr int kNumSlots = 3;

    // Three new challenges from the initial definitions, each waiting to be started (FirstTime).
    static void ClearAndInitAllInitialChallenges();
    // A new challenge for the slot from its initial definition, waiting to be started (FirstTime).
    static SingleTimedChallenge MakeInitialChallenge(int slotIndex);
    // Slots that wait for the player: to start, claim or renew.
    static int GetNumChallengesInactive();
    // Starts the slot from the definition: timer from now, type, amount, Active, reward.
    static void SetChallengeFromDef(SingleTimedChallenge& slot, const ChallengeDefinition& def);
};
