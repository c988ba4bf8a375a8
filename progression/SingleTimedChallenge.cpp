/*
 * Judges a timed challenge from its saved start time, its allowed seconds and its amount.
 * StartTimerSeconds opens a run, and UpdateChallengeAfterUpdatingAmount settles the state once the
 * caller has changed currentAmount.
 */
#include "progression/SingleTimedChallenge.h"

bool SingleTimedChallenge::IsWithinTime() const {
    const eng::TimeSpan elapsed = eng::DateTime::Now() - lastTime.Get();
    if (elapsed < eng::TimeSpan::Zero()) return false;
    // The limit itself is already too late: 60 seconds elapsed of 60 gives false.
    return elapsed.TotalSeconds() < timeNeededInSeconds;
}

eng::TimeSpan SingleTimedChallenge::GetTimeSpanRemaining() const {
    const eng::DateTime end = lastTime.Get().AddSeconds(timeNeededInSeconds);
    const eng::TimeSpan remaining = end - eng::DateTime::Now();
    return remaining < eng::TimeSpan::Zero() ? eng::TimeSpan::Zero() : remaining;
}

std::string SingleTimedChallenge::GetTimeSpanRemainingString() const {
    const eng::TimeSpan left = GetTimeSpanRemaining();
    return std::to_string(left.Hours()) + ":" + std::to_string(left.Minutes()) + ":" + std::to_string(left.Seconds());
}

// Time is checked before the amount, so 5 of 5 reached too late is Failed, while autoplay skips
// the clock and gives Completed.
bool SingleTimedChallenge::UpdateChallengeAfterUpdatingAmount(bool autoplay) {
    // Kept so that passing through Active below does not count as a change.
    const SingleTimedChallengeState before = state;
    if (!autoplay && (state == SingleTimedChallengeState::Failed || state == SingleTimedChallengeState::FirstTime ||
                      state == SingleTimedChallengeState::Claimed)) {
        return false;
    }
    state = SingleTimedChallengeState::Active;
    if (!autoplay && !IsWithinTime()) {
        state = SingleTimedChallengeState::Failed;
    } else if (currentAmount >= challengeAmt) {
        state = SingleTimedChallengeState::Completed;
    }
    return state != before;
}

// The state is left as it was; the caller sets it with SetState.
void SingleTimedChallenge::StartTimerSeconds(float seconds) {
    timeNeededInSeconds = seconds;
    lastTime.Set(eng::DateTime::Now());
    currentAmount = 0;
}
