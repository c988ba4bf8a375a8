#pragma once
#include <functional>

#include "platform/engine/GameObject.h"

// Tells which way the player swiped inside its rectangle (touch 0, else mouse button 0), and
// hands the direction to a callback. The picture album pages with it.
class UI_SwipeBox : public eng::Behaviour {
public:
    enum class Swipe {
        None = 0,
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4,
        UpLeft = 5,
        UpRight = 6,
        DownLeft = 7,
        DownRight = 8
    };

    float MinSwipeLength = 5;  // screen pixels
    eng::Vector2 _firstPressPos, _secondPressPos, _currentSwipe, _firstClickPos, _secondClickPos;
    static Swipe SwipeDirection;
    std::function<void(Swipe)> swipeAction;
    bool isSwiping = false;

    void SetSwipeAction(std::function<void(Swipe)> action) { swipeAction = std::move(action); }
    void Update() override { DetectSwipe(); }
    void DetectSwipe();
    void DoAction(Swipe swipe) {
        if (swipeAction) swipeAction(swipe);
    }
    // Within the rectangle's world corners, edges included.
    bool IsWithinBox(eng::Vector2 p) const;

    // The direction of a swipe vector; None for one of no length.
    static Swipe Classify(eng::Vector2 swipe);

private:
    void Finish(eng::Vector2 swipe);
};
