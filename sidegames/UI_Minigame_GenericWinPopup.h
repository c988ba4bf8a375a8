#pragma once
#include "economy/LootBoxWinDef.h"
#include "foundation/anim/Animer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"

// The prize popup of the fun-fair games and the wheel: the prize's picture and amount, its content
// shown three frame ends after it is made, gone a few seconds later.
class UI_Minigame_GenericWinPopup : public eng::Behaviour {
public:
    static constexpr float kShowSeconds = 3;

    eng::Ref<eng::RawImage> rawImage;
    eng::Ref<KXAnim::Animer> startAnimer;
    eng::Ref<KXAnim::Animer> endAnimer;
    eng::Ref<eng::Text> amountText;
    eng::Ref<eng::GameObject> innerGO;
    // A prize-card holder an authored popup may carry; only removed here.
    eng::Ref<eng::GameObject> instantiatedCardHolder;
    bool isShowing = false;

    // A popup from the template under the holder (placed with reset), showing the win.
    static UI_Minigame_GenericWinPopup* Create(const eng::Prefab& prefab, eng::Transform* holder,
                                               const LootBoxWinDef& winDef);
    void InitFromController(const LootBoxWinDef& winDef);
    void InitHolder(const LootBoxWinDef& lootBoxWinDef);
    eng::Routine UpdateCR(float time);
    void RemoveHolder();
    void Show(bool show, const LootBoxWinDef& winDef);
    void ANIMER_EndAnimerFinished();
};
