#pragma once
#include "platform/anim/Curve.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"

// The pot whose lid opens when a card's pick-up is collected.
class BingoPotController : public eng::Behaviour {
public:
    enum class State { Closing = 0, Opening = 1 };

    eng::AnimationCurve moveCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    float endLevelTimeBeforeOpening = 0;
    float endLevelKeepOpenTime = 0;
    float keepOpenTime = 1;
    float speed = 4;
    float closedAngle = 0;
    float openAngle = -60;
    eng::Ref<eng::Transform> hingeTransform;
    eng::Ref<eng::Text> amountText;
    float timeSinceOpening = 0;  // seconds left open
    float angle = 0;
    float timer = 0;  // 0 closed .. 1 open
    State state = State::Closing;

    // Game start: the amount hidden, the lid closed.
    void InitFromGame();
    // The lid opens and stays open keepOpenTime seconds.
    void OpenPot_InGame();
    void Update() override;
};
