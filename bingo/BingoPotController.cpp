/*
 * Swings the pot's lid open and shut. The open and close calls only set the state and the time to
 * stay open; Update moves the lid towards that state each frame and starts closing when the time
 * runs out.
 */
#include "bingo/BingoPotController.h"

#include <algorithm>

#include "foundation/core/CoroutineManager.h"
#include "platform/engine/Time.h"

void BingoPotController::InitFromGame() {
    if (amountText) amountText->gameObject()->SetActive(false);
    state = State::Closing;
    timer = 0;
}

void BingoPotController::OpenPot_InGame() {
    state = State::Opening;
    // Counts down despite its name. Opening again while open restarts the full time.
    timeSinceOpening = keepOpenTime;
}

void BingoPotController::InitFromEndLevel() {
    if (amountText) amountText->gameObject()->SetActive(true);
    SetText("");
    ClosePot();
    timer = 0;
    // Runs on the shared coroutine host, so the pot may be gone after the wait; OpenAfterCR tests
    // for that.
    CoroutineManager::Inst()->StartCoroutine(OpenAfterCR(this, endLevelTimeBeforeOpening));
}

eng::Routine BingoPotController::OpenAfterCR(eng::Ref<BingoPotController> self, float seconds) {
    co_await eng::WaitForSeconds(seconds);
    if (self) self->EndLevelOpen();
}

void BingoPotController::EndLevelOpen() {
    state = State::Opening;
    timeSinceOpening = endLevelKeepOpenTime;
}

void BingoPotController::ClosePot() {
    state = State::Closing;
    timeSinceOpening = 0;
}

void BingoPotController::SetText(const std::string& text) {
    if (amountText) amountText->text = text;
}

void BingoPotController::Update() {
    const float dt = eng::Time::deltaTime();
    // Runs between 0 (closed) and 1 (open): at speed 2, a 0.1 s frame moves it by 0.2. A reversal
    // midway continues from the current value, so the lid does not jump.
    timer = std::clamp(timer + (state == State::Opening ? dt : -dt) * speed, 0.0f, 1.0f);
    angle = closedAngle + (openAngle - closedAngle) * moveCurve.Evaluate(timer);
    if (hingeTransform) hingeTransform->localRotation = eng::Quaternion::Euler(angle, 0, 0);
    if (state == State::Opening) {
        timeSinceOpening -= dt;
        if (timeSinceOpening <= 0) state = State::Closing;
    }
}
