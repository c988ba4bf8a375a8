#pragma once
#include "foundation/anim/Animer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

// The high-roller bingo counter.
class BingoNumBingos : public eng::Behaviour {
public:
    eng::Ref<eng::Text> textNumBingos;
    eng::Ref<KXAnim::Animer> onChangedAnimer;
    int numBingos = 0;

    void InitFromController();
    // Shows n and plays the change animation, only when n differs from the count shown.
    void SetNumBingos(int n);
};
