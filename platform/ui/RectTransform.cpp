/*
 * Derives a rectangle's size, position and screen corners from its anchors, pivot, sizeDelta and
 * localPosition. Sizes are worked out on each call, up through the parent rectangles to the
 * screen, so a changed field shows at the next read. The corners feed the screen bounds, the
 * centre and the hit test. Position setters write localPosition relative to the current anchors
 * and pivot, so those must be set first.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Engine.h"

namespace eng {

RectTransform* AsRect(Transform* t) { return dynamic_cast<RectTransform*>(t); }
RectTransform* AsRect(const GameObject* go) { return go ? AsRect(go->transform()) : nullptr; }

RectTransform* RectTransform::parentRect() const { return AsRect(parent()); }

Rect RectTransform::ParentRectLocal() const {
    if (auto* p = parentRect()) return p->rect();
    return {0, 0, static_cast<float>(Application::screenWidth), static_cast<float>(Application::screenHeight)};
}

Vector2 RectTransform::size() const {
    Rect pr = ParentRectLocal();
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, and a sizeDelta of 20 makes 220.
    // Equal anchors leave sizeDelta alone.
    return {pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

namespace {
// The anchor reference point of the pivot, in the parent's local space.
Vector2 AnchorReference(const RectTransform& r) {
    Rect pr = r.ParentRectLocal();
    // The pivot picks a point between the two anchors: anchors 0 and 1 with pivot 0.5 give the
    // middle of the parent.
    float ax = r.anchorMin.x + (r.anchorMax.x - r.anchorMin.x) * r.pivot.x;
    float ay = r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}
}  // namespace

Vector2 RectTransform::anchoredPosition() const {
    Vector2 ref = AnchorReference(*this);
    return {localPosition.x - ref.x, localPosition.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector2 ref = AnchorReference(*this);
    localPosition.x = ref.x + p.x;
    localPosition.y = ref.y + p.y;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read before the anchors change, because it is derived from them; localPosition then moves to
    // preserve it.
    Vector2 keep = anchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(keep);
}

Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta.x * (1 - pivot.x), a.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, position 0
// and sizeDelta 100 the offsets are -50 and 50; setting the minimum to -30 gives d = 20, sizeDelta
// 80 and position 10, so the maximum is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 cur = offsetMin();
    Vector2 d = v - cur;
    sizeDelta = sizeDelta - d;
    Vector2 a = anchoredPosition();
    SetAnchoredPosition({a.x + d.x * (1 - pivot.x), a.y + d.y * (1 - pivot.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 cur = offsetMax();
    Vector2 d = v - cur;
    sizeDelta = sizeDelta + d;
    Vector2 a = anchoredPosition();
    SetAnchoredPosition({a.x + d.x * pivot.x, a.y + d.y * pivot.y});
}

// Solves size() for sizeDelta: a width of 300 in a parent 400 wide with anchors 0 and 1 needs
// -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    Rect pr = ParentRectLocal();
    if (axis == Axis::Horizontal)
        sizeDelta.x = s - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = s - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::Place(Vector2 aMin, Vector2 aMax, Vector2 pivotPoint, Vector2 position, Vector2 delta) {
    anchorMin = aMin;
    anchorMax = aMax;
    pivot = pivotPoint;
    sizeDelta = delta;
    // Comes last because the reference point depends on the new anchors and pivot.
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetAnchoredPosition({0, 0});
    sizeDelta = {0, 0};
    SetOffsetMin({left, bottom});
    // Negated because offsetMax is measured from the upper-right anchor: an inset of 10 puts the
    // edge at -10.
    SetOffsetMax({-right, -top});
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::screenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::screenCenter() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Corners 0 and 2 are opposite, so their midpoint is the centre even when the rectangle is
    // rotated.
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    Vector3 c[4];
    GetWorldCorners(c);
    // Inside a convex quad when on the same side of all four edges; a flattened quad (scale 0)
    // contains nothing.
    Vector2 e1{c[1].x - c[0].x, c[1].y - c[0].y}, e2{c[3].x - c[0].x, c[3].y - c[0].y};
    float area = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(area) < 1e-6f) return false;
    // The first edge with a clear side sets the sign, so a mirrored rectangle, whose corners run
    // the other way round, works too.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = c[i];
        const Vector3& b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        // A point on an edge's line takes no side, so the border counts as inside.
        if (s == 0) continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}

void RectTransform::TakeOverFrom(Transform& old) {
    Transform::TakeOverFrom(old);
    // Only another rectangle has these fields to copy; with a plain transform they keep their
    // present values.
    if (auto* r = AsRect(&old)) {
        anchorMin = r->anchorMin;
        anchorMax = r->anchorMax;
        pivot = r->pivot;
        sizeDelta = r->sizeDelta;
    }
}

}  // namespace eng
