/*
 * Evaluates keyed curves and colour gradients at a given time. A curve first brings the time into
 * its key range by the wrap modes, then finds the two keys around it and blends them with their
 * tangents. A gradient clamps to 0..1 and runs colour and alpha through one shared key search.
 * Both searches need keys sorted by time, which OnAfterRead and SetKeys see to.
 */
#include "platform/anim/Curve.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// For keys from 1 to 3 and t = 3.5, Loop gives 1.5, PingPong gives 2.5 and the other modes give 3.
// A range of no length gives its start, which avoids repeating over zero.
float Wrap(float t, float t0, float t1, WrapMode mode) {
    float len = t1 - t0;
    if (len <= 0) return t0;
    switch (mode) {
        case WrapMode::Loop: return t0 + Mathf::Repeat(t - t0, len);
        case WrapMode::PingPong: return t0 + Mathf::PingPong(t - t0, len);
        default: return std::clamp(t, t0, t1);
    }
}

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // This must come before the formula: at the left key an infinite tangent would be multiplied
    // by zero and give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so they are scaled by dt to fit the 0..1 parameter.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Needs at least one key. In fixed mode a time between two keys takes the right one's value: with
// keys at 0 and 1, t = 0.3 gives the key at 1.
template <class Key, class Get, class Lerp>
auto EvaluateKeys(const std::vector<Key>& keys, float t, bool fixed, Get get, Lerp lerp) {
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            if (fixed) return get(keys[i]);
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return lerp(get(keys[i - 1]), get(keys[i]), f);
        }
    }
    return get(keys.back());
}
}  // namespace

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    float t0 = keys.front().time, t1 = keys.back().time;
    if (t < t0) t = Wrap(t, t0, t1, preWrapMode);
    if (t > t1) t = Wrap(t, t0, t1, postWrapMode);
    // A time equal to a key's makes that key the left one, so a step changes exactly on its key.
    // At the last key the search reaches the end and the last value is returned.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    if (it == keys.begin()) return keys.front().value;
    if (it == keys.end()) return keys.back().value;
    return Hermite(*(it - 1), *it, t);
}

int AnimationCurve::AddKey(float time, float value) {
    auto it = std::lower_bound(keys.begin(), keys.end(), time, [](const Keyframe& k, float v) { return k.time < v; });
    if (it != keys.end() && it->time == time) return -1;
    it = keys.insert(it, Keyframe{time, value, 0, 0});
    return static_cast<int>(it - keys.begin());
}

void AnimationCurve::OnAfterRead() {
    // The stable sort keeps keys of equal time in their authored order.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Both inner tangents equal the slope between the points, which makes the cubic a straight
    // line: (0, 0) to (2, 1) gives 0.5. Equal times give 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    bool fixed = mode == Mode::Fixed;
    Color c = Color::white();
    if (!colorKeys.empty())
        c = EvaluateKeys(
            colorKeys, t, fixed, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    float a = 1;
    if (!alphaKeys.empty())
        a = EvaluateKeys(
            alphaKeys, t, fixed, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float x, float y, float f) { return x + (y - x) * f; });
    return {c.r, c.g, c.b, a};
}

void Gradient::SetKeys(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a) {
    auto byTime = [](const auto& x, const auto& y) { return x.time < y.time; };
    std::stable_sort(c.begin(), c.end(), byTime);
    std::stable_sort(a.begin(), a.end(), byTime);
    colorKeys = std::move(c);
    alphaKeys = std::move(a);
}

}  // namespace eng
