#include "bingo/BingoPotController.h"

#include <algorithm>

#include "platform/engine/Time.h"

void BingoPotController::InitFromGame() {
    if (amountText) amountText->gameObject()->SetActive(false);
    state = State::Closing;
    timer = 0;
}

void BingoPotController::OpenPot_InGame() {
    state = State::Opening;
    timeSinceOpening = keepOpenTime;
}

void BingoPotController::Update() {
    const float dt = eng::Time::deltaTime();
    timer = std::clamp(timer + (state == State::Opening ? dt : -dt) * speed, 0.0f, 1.0f);
    angle = closedAngle + (openAngle - closedAngle) * moveCurve.Evaluate(timer);
    if (hingeTransform) hingeTransform->localRotation = eng::Quaternion::Euler(angle, 0, 0);
    if (state == State::Opening) {
        timeSinceOpening -= dt;
        if (timeSinceOpening <= 0) state = State::Closing;
    }
}
