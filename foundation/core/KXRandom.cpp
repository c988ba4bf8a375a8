/*
 * Turns uniform draws from the engine's global generator into booleans, ranged numbers, signs,
 * colours, points and rotations. The generator's state is shared, so the number and order of draws
 * matter: an added draw shifts every later result for the same seed. RandColor takes three draws
 * and RandInCircle two, while the other random helpers take one.
 */
#include "foundation/core/KXRandom.h"

#include <cmath>

#include "platform/engine/Random.h"
#include "platform/io/DateTime.h"

namespace {
float Draw() { return eng::Random::value(); }
// Wraps like the platform's integers do (the smallest int stays itself) instead of overflowing.
int Negated(int v) { return static_cast<int>(0u - static_cast<unsigned>(v)); }
}  // namespace

void KXRandom::NewSeed() {
    const auto ticks = static_cast<uint64_t>(eng::DateTime::Now().Ticks());
    eng::Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(ticks)));
}

bool KXRandom::RandBool() { return Draw() >= 0.5f; }

float KXRandom::RandBetweenFloat(float a, float b) { return (b - a) * Draw() + a; }
float KXRandom::RandBetweenFloat(eng::Vector2 range) { return range.x + (range.y - range.x) * Draw(); }

int KXRandom::BetweenIntFromProduct(int a, int b, float product) {
    const float x = std::floor(product);
    // x can reach 2^32 (a = INT_MIN, b = INT_MAX), so add and clamp in 64 bits, never
    // converting an out-of-range float to int.
    double xd = static_cast<double>(x);
    if (std::isnan(xd)) xd = 0;
    xd = std::fmin(std::fmax(xd, -9.0e15), 9.0e15);
    int64_t c = static_cast<int64_t>(a) + static_cast<int64_t>(xd);
    if (c < a) c = a;
    if (c > b) c = b;
    return static_cast<int>(c);
}

int KXRandom::RandBetweenInt(eng::Vector2Int range) { return RandBetweenInt(range.x, range.y); }

float KXRandom::RandCircleDegrees() { return Draw() * 360.0f; }

float KXRandom::RandNegate(float value) { return Draw() < 0.5f ? value : -value; }
int KXRandom::RandNegate(int value) { return Draw() < 0.5f ? value : Negated(value); }
void KXRandom::RandNegate(float* value) {
    // The draw comes before the null test, so a null pointer still uses up one value and the
    // stream stays in step.
    if (Draw() >= 0.5f && value) *value = -*value;
}
void KXRandom::RandNegate(int* value) {
    if (Draw() >= 0.5f && value) *value = Negated(*value);
}

eng::Color KXRandom::RandColor() {
    const float r = Draw();
    const float g = Draw();
    const float b = Draw();
    return {r, g, b, 1.0f};
}

// The distance is drawn before the angle.
eng::Vector3 KXRandom::RandInCircle(float radius) {
    const float d = Draw();
    const float angle = Draw() * 360.0f * eng::Mathf::Deg2Rad;
    return {d * radius * std::cos(angle), d * radius * std::sin(angle), 0.0f};
}

eng::Quaternion KXRandom::RandQuatZ(float /*range*/) { return eng::Quaternion::Euler(0, 0, Draw() * 360.0f); }
