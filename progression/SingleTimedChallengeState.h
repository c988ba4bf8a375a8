#pragma once

// Saved as its integer value.
enum class SingleTimedChallengeState {
    Active = 0,
    Failed = 1,
    Completed = 2,
    FirstTime = 3,
    Claimed = 4,
};
