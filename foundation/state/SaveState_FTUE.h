#pragma once
#include <array>

#include "platform/io/Json.h"

// One flag per first-time-user-experience step, indexed by the step's value.
struct SaveState_FTUE {
    static constexpr int kNumSteps = 64;
    // A shorter list in a file leaves the missing steps not done; extra entries are ignored.
    std::array<bool, kNumSteps> steps{};
    RECORD(SaveState_FTUE, steps)
};
