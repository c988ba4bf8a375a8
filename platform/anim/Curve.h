#pragma once
#include <vector>

#include "platform/engine/Math.h"
#include "platform/io/MathRecords.h"

namespace eng {

enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const Keyframe&) const = default;
    RECORD(Keyframe, time, value, inTangent, outTangent)
};

// A keyed curve: cubic Hermite between keys with the keys' tangents; an infinite tangent holds the
// left key's value up to the next key (a step).
class AnimationCurve {
public:
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
    float Evaluate(float t) const;
    int length() const { return static_cast<int>(keys.size()); }
    // Adds a key in time order with flat tangents; answers its index (-1 when a key has that time).
    int AddKey(float time, float value);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);
    bool operator==(const AnimationCurve&) const = default;
    // Authored keys may come in any order.
    void OnAfterRead();
    RECORD(AnimationCurve, keys, preWrapMode, postWrapMode)
};

struct GradientColorKey {
    Color color = Color::white();
    float time = 0;
    bool operator==(const GradientColorKey&) const = default;
    RECORD(GradientColorKey, color, time)
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const GradientAlphaKey&) const = default;
    RECORD(GradientAlphaKey, alpha, time)
};

// A colour gradient over 0..1: colour and alpha keyed apart, blended or held.
class Gradient {
public:
    enum class Mode { Blend = 0, Fixed = 1 };
    // A new gradient is white and opaque from end to end.
    std::vector<GradientColorKey> colorKeys{{Color::white(), 0}, {Color::white(), 1}};
    std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};
    Mode mode = Mode::Blend;

    Color Evaluate(float t) const;
    void SetKeys(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a);
    bool operator==(const Gradient&) const = default;
    void OnAfterRead() { SetKeys(colorKeys, alphaKeys); }
    RECORD(Gradient, colorKeys, alphaKeys, mode)
};

}  // namespace eng
