/*
 * Turns one-finger or mouse drags into an angle offset and two-finger pinches into a zoom offset,
 * and sends both to the callback. Each frame is handled by its touch count, while isDragging and
 * isZooming carry a gesture from one frame to the next. A gesture counts only if it began inside
 * the area.
 */
#include "progression/UI_PhotoPanZoom.h"

#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"

using eng::Input;
using eng::TouchPhase;

namespace {
bool Lifted(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
float Distance(eng::Vector2 a, eng::Vector2 b) { return (a - b).magnitude(); }
}  // namespace

void UI_PhotoPanZoom::Update() {
    const int touches = Input::touchCount();
    if (touches == 1) {
        const eng::Touch t = Input::GetTouch(0);
        // One finger of a pinch has been lifted. The other does not carry on as a drag, because a
        // drag needs a fresh Began.
        if (isZooming) {
            StopAll();
        } else if (t.phase == TouchPhase::Began) {
            if (Inside(t.position)) StartDrag(t.position);
        } else if ((t.phase == TouchPhase::Moved || Lifted(t.phase)) && isDragging) {
            secondPos = t.position;
            TestDrag();
            if (Lifted(t.phase)) isDragging = false;
        }
    } else if (touches == 2) {
        const eng::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
            StopAll();
            // Only the first finger has to be inside. The distance is stored so that the first
            // pinch step measures from here.
            if (Inside(a.position)) {
                isZooming = true;
                oldPinchDist = Distance(a.position, b.position);
            }
        } else if (Lifted(a.phase) || Lifted(b.phase)) {
            StopAll();
        } else if ((a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) && isZooming) {
            UpdatePinch(Distance(a.position, b.position));
        }
    } else if (touches == 0) {
        const eng::Vector2 mouse = Input::mousePosition();
        if (Input::GetMouseButtonDown(0)) {
            if (Inside(mouse)) StartDrag(mouse);
        } else if ((Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) && isDragging) {
            secondPos = mouse;
            TestDrag();
            if (Input::GetMouseButtonUp(0)) isDragging = false;
        }
    }
    // Three or more fingers: nothing.
}

bool UI_PhotoPanZoom::Inside(eng::Vector2 screenPoint) const {
    const auto* rect = eng::AsRect(gameObject());
    return rect && rect->ContainsScreenPoint(screenPoint);
}

void UI_PhotoPanZoom::StartDrag(eng::Vector2 p) {
    isDragging = true;
    firstPos = secondPos = p;
}

void UI_PhotoPanZoom::TestDrag() {
    // firstPos moves only once the threshold is passed, so slow movement adds up: with a threshold
    // of 4, two steps of 3 in one direction give nothing and then 6 at once.
    if (Distance(secondPos, firstPos) <= minDragDist) return;
    const eng::Vector2 d = (secondPos - firstPos) * panMultiplier;
    firstPos = secondPos;
    // With a multiplier of 0.1, a drag of (50, 20) changes the offset by (-5, +2), up to the
    // limits.
    angleOffset.x = eng::Mathf::Clamp(angleOffset.x - d.x, -maxAngleOffset, maxAngleOffset);
    angleOffset.y = eng::Mathf::Clamp(angleOffset.y + d.y, -maxAngleOffset, maxAngleOffset);
    Changed();
}

void UI_PhotoPanZoom::UpdatePinch(float distance) {
    // Fingers moving apart by 100 at 0.05 lower the offset by 5. The distance is stored
    // afterwards, so each step adds only its own change.
    currentZoomOffset = eng::Mathf::Clamp(currentZoomOffset - (distance - oldPinchDist) * zoomMultiplier,
                                          -maxZoomOffset, maxZoomOffset);
    oldPinchDist = distance;
    Changed();
}

void UI_PhotoPanZoom::Changed() {
    if (updateCallback) updateCallback(angleOffset, currentZoomOffset);
}
