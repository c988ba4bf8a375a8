/*
 * Shows the balls left in the bag and, once that count reaches 0, runs the timed countdown that
 * ends the game. The state moves from PreStart through Countdown and WaitingForQuit to DoneQuit,
 * driven by the fixed-step update, which does nothing in other states. Ending goes through DoQuit,
 * whether by timeout or click, and hands over to the game controller's EndGame.
 */
#include "bingo/BingoCountdownController.h"

#include <algorithm>
#include <string>

#include "bingo/BingoController.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoRackController.h"
#include "foundation/core/SKUHelper.h"
#include "foundation/state/RemoteSettings.h"

void BingoCountdownController::InitFromController() {
    if (turnRoundAnimer) {
        turnRoundAnimer->InitAll();
        turnRoundAnimer->EvaluateAtStart();
    }
    state = State::PreStart;
    countdownTime = 0;
}

void BingoCountdownController::StartFromController() {
    state = State::Countdown;
    countdownTime = 0;
}

// Without links or a rack the last count stays as it was, so the Countdown state does not take a
// missing rack for an empty bag.
void BingoCountdownController::ShowBallsLeft() {
    BingoLinks* links = BingoLinks::Inst();
    if (!links || !links->rackController) return;
    const int left = links->rackController->GetNumBallsLeftInBag();
    if (left != ballsLeftLastNum && ballsLeftText) ballsLeftText->text = std::to_string(left);
    ballsLeftLastNum = left;
}

void BingoCountdownController::UpdateFromController(float dt) {
    BingoController* controller = BingoController::Inst();
    switch (state) {
        case State::PreStart: ShowBallsLeft(); break;
        case State::Countdown: {
            ShowBallsLeft();
            if (ballsLeftLastNum != 0) break;
            // Leaving Countdown here makes the turn animation and the out-of-time sound play once,
            // not at every step.
            state = State::WaitingForQuit;
            if (turnRoundAnimer) turnRoundAnimer->PlayAnimer();
            countdownTime = static_cast<float>(RemoteSettings::Settings().endLevelNumSecondsCountdown);
            if (controller) controller->PlaySound(controller->outOfTimeSound.Get());
            break;
        }
        case State::WaitingForQuit: {
            countdownTime -= dt;
            // The cast drops the fraction: 3.9 s left shows 3. The last second shows 0, and the
            // max keeps a negative remainder from showing.
            const int s = std::max(0, static_cast<int>(countdownTime));
            if (timeCountdownText) timeCountdownText->text = std::to_string(s);
            // Many steps share one whole second, so the tick sounds only when the number changes,
            // and not for 0.
            if (s != 0 && s != lastWholeNumberTick) {
                lastWholeNumberTick = s;
                if (controller) controller->PlaySound(controller->outOfTimeTickSound.Get());
            }
            if (countdownTime < 0 && SKUHelper::IsFinal()) DoQuit();
            break;
        }
        default: break;
    }
}

void BingoCountdownController::DoQuit() {
    BingoController* controller = BingoController::Inst();
    if (controller) controller->PlaySound(controller->quitClickedSound.Get());
    // Set before EndGame so that later updates fall through to the default case and the timeout
    // cannot quit again.
    state = State::DoneQuit;
    if (controller) controller->EndGame();
}

void BingoCountdownController::OnPointerClick(const eng::PointerEventData&) {
    if (state == State::WaitingForQuit || !SKUHelper::IsFinal()) DoQuit();
}
