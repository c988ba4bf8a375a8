#include "foundation/ui/UI_SwipeBox.h"

#include "foundation/core/ResetRegistry.h"
#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"

UI_SwipeBox::Swipe UI_SwipeBox::SwipeDirection = UI_SwipeBox::Swipe::None;

namespace {
const ResetRegistry::Keep kept{"UI_SwipeBox", UI_SwipeBox::SwipeDirection};
}  // namespace

void UI_SwipeBox::DetectSwipe() {
    using eng::Input;
    if (Input::touchCount() > 0) {
        const eng::Touch t = Input::GetTouch(0);
        if (t.phase == eng::TouchPhase::Began) {
            _firstPressPos = t.position;
            isSwiping = IsWithinBox(t.position);
        } else if (t.phase == eng::TouchPhase::Ended && isSwiping) {
            _secondPressPos = t.position;
            Finish(_secondPressPos - _firstPressPos);
        }
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        _firstClickPos = Input::mousePosition();
        isSwiping = IsWithinBox(_firstClickPos);
        return;
    }
    SwipeDirection = Swipe::None;
    if (Input::GetMouseButtonUp(0) && isSwiping) {
        _secondClickPos = Input::mousePosition();
        Finish(_secondClickPos - _firstClickPos);
    }
}

void UI_SwipeBox::Finish(eng::Vector2 swipe) {
    if (swipe.magnitude() < MinSwipeLength) {
        SwipeDirection = Swipe::None;
        isSwiping = false;
        return;
    }
    const float m = swipe.magnitude();
    _currentSwipe = m <= 0.00001f ? eng::Vector2{} : swipe / m;
    SwipeDirection = Classify(swipe);
    if (SwipeDirection != Swipe::None) DoAction(SwipeDirection);
}

UI_SwipeBox::Swipe UI_SwipeBox::Classify(eng::Vector2 swipe) {
    const float m = swipe.magnitude();
    if (m <= 0.00001f) return Swipe::None;
    const float x = swipe.x / m, y = swipe.y / m;
    const bool straightX = -0.5f < x && x < 0.5f;
    const bool straightY = -0.5f < y && y < 0.5f;
    if (y > 0 && straightX) return Swipe::Up;
    if (y < 0 && straightX) return Swipe::Down;
    if (straightY && x < 0) return Swipe::Left;
    if (straightY && x > 0) return Swipe::Right;
    if (y > 0 && x < 0) return Swipe::UpLeft;
    if (y > 0 && x > 0) return Swipe::UpRight;
    if (y < 0 && x < 0) return Swipe::DownLeft;
    if (y < 0 && x > 0) return Swipe::DownRight;
    return Swipe::None;
}

bool UI_SwipeBox::IsWithinBox(eng::Vector2 p) const {
    const eng::RectTransform* r = eng::AsRect(gameObject());
    if (!r) return false;
    eng::Vector3 c[4];
    r->GetWorldCorners(c);  // bottom-left, top-left, top-right, bottom-right
    return c[0].x <= p.x && p.x <= c[2].x && c[0].y <= p.y && p.y <= c[1].y;
}
