/*
 * Keeps one animation instance per slot and replaces it whenever its animation is played, because
 * the speed is given when the instance is built. InitAll fills the slots at speed 1, Play swaps in
 * a new instance at the call's speed and starts it, and Update advances whatever the slots hold.
 */
#include "bingo/BingoRackBallAnims.h"

void BingoRackBallAnims::Build(std::unique_ptr<Animer_Instance>& slot, Animer_Base* owner,
                               const DefRef<Animer_Preset>& preset, float speed) {
    slot = Animer_Instance::FromPreset(owner, preset.Get(), speed);
}

void BingoRackBallAnims::InitAll(Animer_Base* owner) {
    Build(animerInstance_comeOn, owner, anim_comeOn, 1);
    Build(animerInstance_roll, owner, anim_roll, 1);
    Build(animerInstance_goOff, owner, anim_goOff, 1);
}

// An index other than 0, 1 or 2 does nothing.
void BingoRackBallAnims::Play(Animer_Base* owner, int index, float speed) {
    std::unique_ptr<Animer_Instance>* slot = nullptr;
    const DefRef<Animer_Preset>* preset = nullptr;
    switch (index) {
        case 0: slot = &animerInstance_comeOn, preset = &anim_comeOn; break;
        case 1: slot = &animerInstance_roll, preset = &anim_roll; break;
        case 2: slot = &animerInstance_goOff, preset = &anim_goOff; break;
        default: return;
    }
    Build(*slot, owner, *preset, speed);
    (*slot)->PlayAnimer();
}

void BingoRackBallAnims::Update(float dt) {
    for (auto* slot : {&animerInstance_comeOn, &animerInstance_roll, &animerInstance_goOff})
        if (*slot) (*slot)->UpdateFromController(dt);
}
