/*
 * Reads the world's microsecond clocks and turns them into float seconds by dividing by 1e6.
 * During fixed steps time() and deltaTime() switch to the fixed clock, while timeUs() and
 * deltaTimeUs() keep giving the scaled frame values.
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace eng {

using detail::W;

float Time::time() { return (W().inFixed ? W().fixedUs : W().timeUs) / 1e6f; }
float Time::deltaTime() { return W().inFixed ? fixedDeltaTime() : W().deltaUs / 1e6f; }
float Time::unscaledTime() { return W().unscaledUs / 1e6f; }
float Time::unscaledDeltaTime() { return W().unscaledDeltaUs / 1e6f; }
float Time::fixedTime() { return W().fixedUs / 1e6f; }
float Time::timeScale() { return W().timeScale; }
// A negative scale is stored as 0, which stops scaled time. World::Frame reads the scale when it
// computes its delta, so a change made during a frame shows in the next one.
void Time::SetTimeScale(float scale) { W().timeScale = scale < 0 ? 0 : scale; }
uint64_t Time::frameCount() { return W().frame; }
int64_t Time::timeUs() { return W().timeUs; }
int64_t Time::unscaledTimeUs() { return W().unscaledUs; }
int64_t Time::deltaTimeUs() { return W().deltaUs; }
int64_t Time::unscaledDeltaTimeUs() { return W().unscaledDeltaUs; }
int64_t Time::fixedTimeUs() { return W().fixedUs; }
bool Time::inFixedTimeStep() { return W().inFixed; }

}  // namespace eng
