#pragma once
#include "foundation/anim/Animer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// The balls-left counter and, once no ball is left, the end countdown that ends the game.
class BingoCountdownController : public eng::Behaviour {
public:
    enum class State { Countdown = 0, WaitingForQuit = 1, DoneQuit = 2, PreStart = 3, Uninitialized = 4 };

    eng::Ref<eng::Text> ballsLeftText;
    eng::Ref<eng::Text> timeCountdownText;
    eng::Ref<KXAnim::Animer> turnRoundAnimer;

    State state = State::Uninitialized;
    float countdownTime = 0;
    int lastWholeNumberTick = -1;
    int ballsLeftLastNum = -9999;

    void InitFromController();
    void StartFromController();
    // Each fixed step, from the game controller.
    void UpdateFromController(float dt);
    void DoQuit();

    bool HandlesPointer() const override { return true; }
    // Ends the game during the end countdown (in a development build at any time).
    void OnPointerClick(const eng::PointerEventData&) override;

private:
    void ShowBallsLeft();
};
