#pragma once
#include <vector>

#include "platform/engine/GameObject.h"

namespace eng {

// A smooth path through its points (local to its object), measured along its length.
class Spline : public Component {
public:
    std::vector<Vector3> points;
    bool closed = false;

    // World point and unit tangent at a fraction of the path's length (clamped to 0..1).
    Vector3 GetPointAtDistanceRatio(float ratio) const;
    Vector3 GetTangentAtDistanceRatio(float ratio) const;
    float Length() const;

private:
    Vector3 LocalAt(float param) const;  // param over 0..segments
    int Segments() const;
    float ParamAtRatio(float ratio) const;
    void Measure() const;
    mutable std::vector<Vector3> measuredFor_;
    mutable bool measuredClosed_ = false;
    mutable std::vector<float> lengths_;  // cumulative, per sample
};

// A point that rides a spline by distance ratio (0 start, 1 end).
class SplineCursor : public Component {
public:
    Ref<Spline> spline;  // the spline on the same object when unset

    float distanceRatio() const { return ratio_; }
    void SetDistanceRatio(float r) { ratio_ = Mathf::Clamp01(r); }
    // Moves along the path by a distance in world units (back when negative), stopping at its ends;
    // without a path, or on a path of no length, it stays.
    void Move(float distance);
    Vector3 position() const;
    Vector3 tangent() const;

private:
    const Spline* Path() const;
    float ratio_ = 0;
};

}  // namespace eng
