/*
 * Turns a list of points into a smooth curve and finds places on it by travelled distance. A ratio
 * becomes a distance, the distance is looked up in a table of summed sample lengths, and the
 * resulting parameter is evaluated in local space and taken to world space. The table is built on
 * demand by Measure, so lengths_ must not be read before calling it. The cursor stores only a
 * ratio and asks its path for the rest.
 */
#include "platform/anim/Spline.h"

#include <algorithm>

namespace eng {

namespace {
constexpr int kSamplesPerSegment = 32;

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    // The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}
}  // namespace

int Spline::Segments() const {
    int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

Vector3 Spline::LocalAt(float param) const {
    int n = static_cast<int>(points.size());
    if (n == 0) return {};
    if (n == 1) return points[0];
    int segs = Segments();
    param = std::clamp(param, 0.0f, static_cast<float>(segs));
    // The cap keeps the very end in the last segment: with 3 segments, param 3 gives i = 2 and t =
    // 1, not a fourth segment.
    int i = std::min(static_cast<int>(param), segs - 1);
    float t = param - static_cast<float>(i);
    auto at = [&](int k) {
        // A closed path wraps around for neighbours, so -1 is the last point; an open one repeats
        // its end points.
        if (closed) return points[static_cast<size_t>(((k % n) + n) % n)];
        return points[static_cast<size_t>(std::clamp(k, 0, n - 1))];
    };
    return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
}

void Spline::Measure() const {
    // Points and the closed flag can be changed from outside without notice, so the table is
    // checked against copies of them.
    if (measuredFor_ == points && measuredClosed_ == closed && !lengths_.empty()) return;
    measuredFor_ = points;
    measuredClosed_ = closed;
    // At least one interval is kept, so a path with fewer than two points still has a table, with
    // length 0.
    int samples = std::max(Segments() * kSamplesPerSegment, 1);
    lengths_.assign(static_cast<size_t>(samples) + 1, 0.0f);
    Vector3 prev = LocalAt(0);
    for (int s = 1; s <= samples; ++s) {
        Vector3 p = LocalAt(static_cast<float>(s) / kSamplesPerSegment);
        lengths_[static_cast<size_t>(s)] = lengths_[static_cast<size_t>(s) - 1] + Vector3::Distance(prev, p);
        prev = p;
    }
}

float Spline::Length() const {
    Measure();
    return lengths_.back();
}

float Spline::ParamAtRatio(float ratio) const {
    Measure();
    float target = Mathf::Clamp01(ratio) * lengths_.back();
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    if (it == lengths_.begin()) return 0;
    if (it == lengths_.end()) return static_cast<float>(Segments());
    size_t i = static_cast<size_t>(it - lengths_.begin());
    float a = lengths_[i - 1], b = lengths_[i];
    float f = b > a ? (target - a) / (b - a) : 0;
    // If sample 39 lies at distance 10, sample 40 at 12 and the target is 11, the result is 39.5 /
    // 32, about 1.23: nearly a quarter into the second segment.
    return (static_cast<float>(i - 1) + f) / kSamplesPerSegment;
}

Vector3 Spline::GetPointAtDistanceRatio(float ratio) const {
    return transform()->TransformPoint(LocalAt(ParamAtRatio(ratio)));
}

Vector3 Spline::GetTangentAtDistanceRatio(float ratio) const {
    float p = ParamAtRatio(ratio);
    float h = 1e-3f;
    // The direction comes from two points close around p; at either end one of them is p itself.
    float lo = std::max(0.0f, p - h), hi = std::min(static_cast<float>(Segments()), p + h);
    Vector3 d = LocalAt(hi) - LocalAt(lo);
    return transform()->localToWorldMatrix().MultiplyVector(d).normalized();
}

const Spline* SplineCursor::Path() const {
    if (auto* s = spline.Get()) return s;
    return GetComponent<Spline>();
}

Vector3 SplineCursor::position() const {
    auto* s = Path();
    return s ? s->GetPointAtDistanceRatio(ratio_) : transform()->position();
}

void SplineCursor::Move(float distance) {
    auto* s = Path();
    // On a path of length 20, a move of 5 adds 0.25 to the ratio.
    const float length = s ? s->Length() : 0;
    if (length <= 0) return;
    SetDistanceRatio(ratio_ + distance / length);
}

Vector3 SplineCursor::tangent() const {
    auto* s = Path();
    return s ? s->GetTangentAtDistanceRatio(ratio_) : Vector3::forward();
}

}  // namespace eng
