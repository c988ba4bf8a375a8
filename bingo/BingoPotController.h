#pragma once
#include <string>

#include "platform/anim/Curve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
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
    // The level over: the amount shown and empty, the lid closed, then after
    // endLevelTimeBeforeOpening s open for endLevelKeepOpenTime s.
    void InitFromEndLevel();
    void EndLevelOpen();
    void ClosePot();
    void SetText(const std::string& text);
    void Update() override;

private:
    static eng::Routine OpenAfterCR(eng::Ref<BingoPotController> self, float seconds);
};
