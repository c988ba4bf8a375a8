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

    // A finished game's results of one type: every Active slot of that type still within its time
    // gains the amount and is re-evaluated. An amount of 0 changes nothing.
    static void AddItemCollected(ChallengeType itemType, int amtToAdd);
    // Simulated games: every Active slot of the type, without the time test. No caller in play.
    static void AddItemCollected_AutoPlay(ChallengeType itemType, int amtToAdd);
    // A new slot at the index, started from the definition (or from a random one of its pool).
    static SingleTimedChallenge* SetNewChallenge(int index, const ChallengeDefinition& def);
    static SingleTimedChallenge* SetNewChallenge(int index);
    // A definition drawn uniformly from the pool of the slot (0 short, 1 medium, 2 long); none when
    // the pool is empty or missing.
    static const ChallengeDefinition* GetRandomDef(int index);
};
