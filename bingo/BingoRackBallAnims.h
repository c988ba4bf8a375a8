#pragma once
#include <memory>

#include "foundation/anim/Animer_Base.h"
#include "foundation/anim/Animer_Instance.h"
#include "foundation/anim/Animer_Preset.h"
#include "foundation/core/DefLibrary.h"

// The three rack animations a ball plays (come on, roll, go off), each rebuilt from its preset
// with the call speed when it starts. Shared by the number and the power-up balls.
struct BingoRackBallAnims {
    DefRef<Animer_Preset> anim_comeOn;
    DefRef<Animer_Preset> anim_roll;
    DefRef<Animer_Preset> anim_goOff;
    std::unique_ptr<Animer_Instance> animerInstance_comeOn;
    std::unique_ptr<Animer_Instance> animerInstance_roll;
    std::unique_ptr<Animer_Instance> animerInstance_goOff;

    void InitAll(Animer_Base* owner);
    void Play(Animer_Base* owner, int index, float speed);
    void Update(float dt);

private:
    static void Build(std::unique_ptr<Animer_Instance>& slot, Animer_Base* owner, const DefRef<Animer_Preset>& preset,
                      float speed);
};
