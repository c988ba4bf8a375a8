#pragma once
#include "foundation/anim/Animer.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

// The per-screen loading curtain: covers the screen while it builds and lifts, no sooner than
// 0.1 seconds after it is shown, once every active waiter has finished.
class UILoader : public eng::Behaviour {
public:
    eng::Prefab eventSystemPrefab;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<KXAnim::Animer> overlayDisappearAnimer;
    float appearDisappearTime = 0.25f;

    // Drawn above every screen layer.
    static constexpr int kSortingOrder = 30000;

    void Awake() override;
    // True while some active waiter in the loaded scenes has not finished.
    static bool AnyExistingWaiters();
    bool IsShowing() const;

private:
    eng::Routine CurtainCR();
};
