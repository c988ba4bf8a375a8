/*
 * Provides the box and ray values used for placing and measuring things in space. A box is stored
 * as centre and half size; its corners are worked out on demand, and growing it goes through
 * SetMinMax to turn corners back into that form.
 */
#pragma once
#include <algorithm>

#include "platform/engine/Math.h"

namespace eng {

// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Bounds() = default;
    // Takes the full size: a size of 2 is stored as an extent of 1.
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        // Points on the faces count as inside.
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    bool operator==(const Bounds&) const = default;
};

// The box that holds b after the transformation m.
inline Bounds TransformBounds(const Bounds& b, const Matrix4x4& m) {
    Vector3 lo = b.min(), hi = b.max();
    // Starts as a zero-size box on the first corner, so no point outside the transformed corners
    // is included.
    Bounds out(m.MultiplyPoint(lo), Vector3::zero());
    // The three bits of i choose the corner: i = 5 takes hi.x, lo.y and hi.z. Using all eight
    // keeps the box large enough under rotation.
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}

// A half-line; the direction is kept normalised.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    // Unit length makes GetPoint's distance a length in world units; code that assigns direction
    // later must keep it so.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
