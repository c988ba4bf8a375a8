#pragma once
#include "platform/engine/GameObject.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A screen rectangle. Screen space is in pixels with (0, 0) at the bottom left and y up.
//
// localPosition is the pivot's place in the parent's local space (the parent's pivot is its origin),
// so the rectangle moves with animations that write the transform. The anchors, pivot and size are
// plain fields; anchoredPosition is derived from localPosition and the anchors, so set the anchors
// and the pivot before the position (or use Place).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Changes the anchors and keeps anchoredPosition and sizeDelta, as the engine it imitates does.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 p) { pivot = p; }
    void SetSizeDelta(Vector2 s) { sizeDelta = s; }

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // One call for the usual placement: anchors, pivot, anchored position and size delta.
    void Place(Vector2 aMin, Vector2 aMax, Vector2 pivotPoint, Vector2 position, Vector2 delta);
    // Fills the parent rectangle, with insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in its own local space (its pivot is the origin).
    Rect rect() const;
    Vector2 size() const;
    // bottom-left, top-left, top-right, bottom-right, in world (screen) space.
    void GetWorldCorners(Vector3 out[4]) const;
    // Axis-aligned bounds of the world corners.
    Rect screenRect() const;
    Vector2 screenCenter() const;
    // Whether a screen point falls inside the (possibly rotated or scaled) rectangle.
    bool ContainsScreenPoint(Vector2 p) const;

    RectTransform* parentRect() const;
    // The parent's rectangle in the parent's local space; the whole screen for a rectangle without a
    // rectangle parent.
    Rect ParentRectLocal() const;

    void TakeOverFrom(Transform& old) override;
};

RectTransform* AsRect(Transform* t);
RectTransform* AsRect(const GameObject* go);

}  // namespace eng
