#pragma once
#include <string>

#include "foundation/state/SerializableDateTime.h"
#include "platform/io/DateTime.h"
#include "platform/io/Json.h"
#include "progression/ChallengeType.h"
#include "progression/SingleTimedChallengeState.h"

// One of the three saved timed challenges. Its times are on the device clock (local time), so a
// challenge runs on while the game is closed.
class SingleTimedChallenge {
public:
    SerializableDateTime lastTime;
    float timeNeededInSeconds = 0;
    SingleTimedChallengeState state = SingleTimedChallengeState::Active;
    ChallengeType challengeType = ChallengeType::NumBingos;
    int challengeAmt = 0;
    std::string rewardInventoryItemID;
    int currentAmount = 0;

    RECORD(SingleTimedChallenge, lastTime, timeNeededInSeconds, state, challengeType, challengeAmt,
           rewardInventoryItemID, currentAmount)

    // False once the time has run out, and when the clock was set back before the start.
    bool IsWithinTime() const;
    eng::TimeSpan GetTimeSpanRemaining() const;
    // "h:m:s" without leading zeros; whole days are not shown.
    std::string GetTimeSpanRemainingString() const;
    // Re-evaluates the state after the amount changed; true when the state changed.
    bool UpdateChallengeAfterUpdatingAmount(bool autoplay);

    bool IsActive() const { return state == SingleTimedChallengeState::Active; }
    SingleTimedChallengeState GetState() const { return state; }
    void SetState(SingleTimedChallengeState s) { state = s; }
    // Starts the timer now: the time needed, the start time and an amount of 0.
    void StartTimerSeconds(float seconds);
    void StartTimerMinutes(float minutes) { StartTimerSeconds(minutes * 60); }
};
