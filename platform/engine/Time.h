#pragma once
#include <cstdint>

namespace eng {

// Frame time. Kept in integer microseconds so that waits and countdowns never drift.
class Time {
public:
    static float time();       // scaled seconds since start (fixed time inside FixedUpdate)
    static float deltaTime();  // scaled frame time (the fixed step inside FixedUpdate)
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedStepUs / 1e6f; }
    static float fixedTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();

    static int64_t timeUs();
    static int64_t unscaledTimeUs();
    static int64_t deltaTimeUs();
    static int64_t unscaledDeltaTimeUs();
    static int64_t fixedTimeUs();
    static bool inFixedTimeStep();

    static constexpr int64_t kFixedStepUs = 20000;
};

}  // namespace eng
