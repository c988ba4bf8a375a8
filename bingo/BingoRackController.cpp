/*
 * Runs the calling of balls as a small state machine over a shuffled bag. InitFromController
 * clears the rack and fills the bag, and StartRackMoving then lets FixedUpdate alternate between
 * AddBall, which draws one item, and PauseBetween, which waits, until the draw limit brings
 * Stopped. CallItem puts the new ball at the front of the list and records its number, after which
 * FixedUpdate moves the older balls one place on. RunFromAutoPlay goes through the same bag in a
 * single loop, without ball objects or timing.
 */
#include "bingo/BingoRackController.h"

#include <algorithm>

#include "bingo/BingoController.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoRackBall.h"
#include "bingo/BingoRackBall_Powerup.h"
#include "bingo/CalledNumbersCardType2.h"
#include "bingo/GameModeBase.h"
#include "foundation/audio/AudioSys.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

std::string BingoRackController::BingoBagItem::ToString() const {
    return std::string(type == BingoBagItemType::Ball ? "Ball" : "Powerup") + " " + std::to_string(index);
}

void BingoRackController::InitFromController() {
    state = State::PreGame;
    isPaused = false;
    // Automatic play creates no ball objects and marks no numbers as called, so this clearing is
    // left out there.
    if (!BingoLinks::IsAutoPlaying()) {
        eng::Transform* parent = ballballGenParentTransform ? ballballGenParentTransform.Get() : transform();
        for (auto* ball : parent->gameObject()->GetComponentsInChildren<Animer_Base>(true))
            if (auto* rackBall = dynamic_cast<IBingoRackBall*>(ball)) rackBall->DestroyBall();
        balls.clear();
        calledBalls.clear();
        called_.fill(false);
    }
    GameModeBase* rules = GameModeBase::GetGameModeObject();
    // The bag is filled only after the rack is cleared, and the draw position goes back to its
    // start with it.
    InitBallBag(rules ? rules->GetNumBallsForLevel() : 0);
    currentBagIndex = 0;
}

// The master list stays in number order, and the second list holds the positions into it that get
// shuffled. Both are kept from game to game.
void BingoRackController::InitBallBagOnce() {
    bingoBagNumbersOrigList.clear();
    bingoBagIndicesSortList.clear();
    for (int i = 0; i < 75; ++i) {
        bingoBagNumbersOrigList.push_back({BingoBagItemType::Ball, i, PowerupType::SingleDaub});
        bingoBagIndicesSortList.push_back(i);
    }
}

void BingoRackController::InitBallBag(int numNumberedBalls) {
    if (bingoBagNumbersOrigList.empty()) InitBallBagOnce();
    KXUtils::ShuffleT_Fisher(bingoBagIndicesSortList);
    ballBag.clear();
    for (int position : bingoBagIndicesSortList)
        ballBag.push_back(bingoBagNumbersOrigList[static_cast<size_t>(position)]);
    // Numbers and power-ups share one limit: 30 numbers and three power-ups make 33 draws, since
    // each insertion below adds one.
    maxBallsToRelease = std::clamp(numNumberedBalls, 0, 75);

    BingoController* controller = BingoController::Inst();
    if (!controller) return;
    const std::vector<int>& spacing = RemoteSettings::Settings().powerupSpacing_Standard;
    // Positions count the power-ups already inserted. With spacings 5 and 10, the second power-up
    // has nine numbers and the first power-up ahead of it. One without a spacing entry goes to the
    // end of the bag.
    for (size_t i = 0; i < controller->thisRoundPowerups.size(); ++i) {
        // The tuning is checked when it is read; a position outside the bag is held at its edge.
        const int bagSize = static_cast<int>(ballBag.size());
        int at = i < spacing.size() ? spacing[i] : bagSize;
        if (i >= spacing.size() || at < 0 || at > bagSize) {
            eng::Log::Error("BingoRackController: no bag position for power-up " + std::to_string(i) +
                            "; it goes to position " + std::to_string(std::clamp(at, 0, bagSize)));
            at = std::clamp(at, 0, bagSize);
        }
        ballBag.insert(ballBag.begin() + at,
                       BingoBagItem{BingoBagItemType::Powerup, static_cast<int>(i), controller->thisRoundPowerups[i]});
        ++maxBallsToRelease;
    }
}

void BingoRackController::StartRackMoving() {
    state = State::AddBall;
    stateTimer = 0;
}

// Numbers outside 0 to 74 count as not called, which also keeps the array access in range.
bool BingoRackController::HasBallIndexBeenCalled(int numberIndex) const {
    return numberIndex >= 0 && numberIndex < 75 && called_[static_cast<size_t>(numberIndex)];
}

void BingoRackController::GetCallSpeedWaitTime() {
    BingoController* controller = BingoController::Inst();
    if (controller && controller->fastMode) {
        currentCallSpeedMoveTime = 0.01f;
        currentCallSpeedPauseTime = 0.02f;
        return;
    }
    const RemoteSettingsData2& s = RemoteSettings::Settings();
    const float level = GameVars::saveState.settings.callSpeedLevel;
    currentCallSpeedMoveTime = s.callSpeed_MoveSpeedMax + (s.callSpeed_MoveSpeedMin - s.callSpeed_MoveSpeedMax) * level;
    // The move time is added because the pause is counted from the call itself: a move of 0.6 s
    // and a rest of 2 s make a pause of 2.6 s.
    currentCallSpeedPauseTime = s.callSpeed_PauseTimeMax +
                                (s.callSpeed_PauseTimeMin - s.callSpeed_PauseTimeMax) * level +
                                currentCallSpeedMoveTime;
}

void BingoRackController::Debug_SetFastCall() {
    if (BingoController* controller = BingoController::Inst()) controller->fastMode = true;
}

int BingoRackController::DrawLimit() const { return std::min(maxBallsToRelease, static_cast<int>(ballBag.size())); }

void BingoRackController::Update() {
    BingoController* controller = BingoController::Inst();
    if (!controller) return;
    if (eng::Input::GetKeyDown(eng::KeyCode::D)) controller->DaubAll();
    if (eng::Input::GetKeyDown(eng::KeyCode::F)) controller->fastMode = true;
}

void BingoRackController::FixedUpdate() {
    // The countdown goes on while isPaused is set; only the next draw is held back. When the time
    // is up, the draw itself waits for the following fixed step.
    if (state == State::PauseBetween) {
        stateTimer -= eng::Time::fixedDeltaTime();
        if (stateTimer <= 0) state = State::AddBall;
        return;
    }
    if (state != State::AddBall || isPaused) return;

    if (currentBagIndex < DrawLimit()) {
        // This must come before CallItem, which divides by the move time it sets.
        GetCallSpeedWaitTime();
        // The item is copied and the index moved on before the call, so code run from CallItem
        // already sees this ball as drawn.
        const BingoBagItem item = ballBag[static_cast<size_t>(currentBagIndex)];
        ++currentBagIndex;
        CallItem(item);
        stateTimer = currentCallSpeedPauseTime;
        state = State::PauseBetween;
    } else {
        state = State::Stopped;
    }

    // Balls whose objects are gone are dropped first, so that the Get calls below return a usable
    // pointer.
    balls.erase(std::remove_if(balls.begin(), balls.end(), [](const RackBall& b) { return !b.Get(); }), balls.end());
    // One ball beyond the seven places is kept, because it is still playing its go-off animation
    // from the previous call. On the ninth call the list holds nine, and the oldest is destroyed.
    // One removal is enough, as a step adds at most one ball.
    if (static_cast<int>(balls.size()) > maxBallsInRack + 1) {
        balls.back().Get()->DestroyBall();
        balls.pop_back();
    }
    // With no new ball to make room for, the rack stays as it is.
    if (state == State::Stopped) return;
    const float speed = 1 / currentCallSpeedMoveTime;
    // Index 0 is left out because CallItem has just started its come-on animation. The others roll
    // on, except the one at index 6, which goes off.
    for (int i = std::min(maxBallsInRack, static_cast<int>(balls.size())) - 1; i >= 1; --i) {
        IBingoRackBall* ball = balls[static_cast<size_t>(i)].Get();
        if (i != maxBallsInRack - 1) {
            ball->PlayAnim(1, speed);
            continue;
        }
        ball->PlayAnim(2, speed);
        // The ball type is what makes the cast below valid. A power-up reaches this place six
        // calls after its own, when six newer balls stand before it.
        if (ball->GetBallType() == BingoBagItemType::Powerup) {
            auto* powerup = static_cast<BingoRackBall_Powerup*>(balls[static_cast<size_t>(i)].object.Get());
            if (BingoController* controller = BingoController::Inst())
                controller->UsePowerup(powerup, powerup->powerupType);
        }
    }
}

void BingoRackController::CallItem(const BingoBagItem& item) {
    // The speed is the inverse of the move time, so 0.5 s plays at speed 2 and fast mode's 0.01 s
    // at speed 100.
    const float speed = 1 / currentCallSpeedMoveTime;
    BingoController* controller = BingoController::Inst();
    eng::Transform* parent = ballballGenParentTransform ? ballballGenParentTransform.Get() : transform();
    // Returns null if nothing could be instantiated. The callers then skip the ball object but go
    // on with the rest of the call.
    auto place = [&](const eng::Prefab& prefab) -> eng::GameObject* {
        eng::GameObject* go = eng::Instantiate(prefab, parent, true);
        if (!go) return nullptr;
        if (ballStartPos) {
            go->transform()->SetPosition(ballStartPos->position());
            go->transform()->localRotation = ballStartPos->localRotation;
        }
        go->transform()->localScale = eng::Vector3::one();
        return go;
    };
    AudioSys* audio = AudioSys::Inst();

    if (item.type == BingoBagItemType::Powerup) {
        eng::GameObject* go = place(powerupPrefab);
        if (auto* ball = go ? go->GetComponent<BingoRackBall_Powerup>() : nullptr) {
            ball->InitBallPowerup(item.index, item.powerupType);
            ball->PlayAnim(0, speed);
            balls.insert(balls.begin(), RackBall{ball, ball});
        }
        if (controller) audio->PlayClip(controller->powerupAppearSound.Get(), 1, -1, 0);
        return;
    }

    const int number = item.index;
    const int column = number / 15;
    eng::GameObject* go = place(ballPefab);
    if (auto* ball = go ? go->GetComponent<BingoRackBall>() : nullptr) {
        ball->InitBall(number);
        ball->PlayAnim(0, speed);
        balls.insert(balls.begin(), RackBall{ball, ball});
        lastBallCalled = ball;
    }
    if (BingoLinks* links = BingoLinks::Inst(); links && links->calledNumbersCardType2)
        links->calledNumbersCardType2->SetNumberCalled(number, column);
    // The list keeps the call order, while the array answers HasBallIndexBeenCalled without a
    // search. The two are updated together, even when no ball object was made.
    calledBalls.push_back(number);
    called_[static_cast<size_t>(number)] = true;
    if (controller && controller->ShouldAutoDaub())
        CoroutineManager::Inst()->StartCoroutine(BingoController::DaubNumberIndexCR(controller, number));
    if (controller) {
        // The caller's clips are numbered like the atlas items: number index 37 asks for clip 77,
        // its letter, and clip 37.
        audio->PlayClip(controller->callerSound.Get(), 1, 75 + column, 0);
        audio->PlayClip(controller->callerSound.Get(), 1, number, 0.7f);
    }
}

void BingoRackController::RunFromAutoPlay() {
    BingoController* controller = BingoController::Inst();
    if (!controller || ballBag.empty()) return;
    pending_.clear();
    // The first item is handled before the limit is tested. The limit is worked out again on each
    // pass, so a power-up that raises maxBallsToRelease lengthens the run.
    do {
        const BingoBagItem& item = ballBag[static_cast<size_t>(currentBagIndex)];
        if (item.type == BingoBagItemType::Powerup)
            pending_.push_back({item.powerupType, 6, true});
        else
            controller->DaubNumberIndex_AutoPlay(item.index);
        // A power-up is counted down in the same pass that adds it, so its count of 6 reaches 0 on
        // the fifth draw after its own. One still counting when the draws end has no effect.
        for (size_t p = 0; p < pending_.size(); ++p) {
            AutoplayPowerupCount& count = pending_[p];
            if (!count.doingPowerupCount || --count.powerupCount != 0) continue;
            count.doingPowerupCount = false;
            // Lines made by the numbers so far are checked before the power-up can change the
            // cards.
            controller->CheckForNewLines_AutoPlay();
            controller->UsePowerupDirectly(count.powerupType);
        }
        ++currentBagIndex;
    } while (currentBagIndex < DrawLimit());
    controller->CheckForNewLines_AutoPlay();
}
