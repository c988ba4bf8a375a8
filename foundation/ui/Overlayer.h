#pragma once
#include <functional>
#include <memory>

#include "foundation/anim/Animer_Instance.h"
#include "foundation/ui/Buttoner.h"

// A panel shown and hidden with appear and disappear animations; it blocks touches only while
// shown. Inert until its owner calls InitFromController.
class Overlayer : public Animer_Base {
public:
    eng::Ref<Buttoner> optionalButton;
    DefRef<Animer_Preset> anim_appear;
    DefRef<Animer_Preset> anim_disappear;
    std::unique_ptr<Animer_Instance> animerInstance_appear;
    std::unique_ptr<Animer_Instance> animerInstance_disappear;
    bool isShowing = false;
    bool hasBeenInited = false;
    // Called with false once a disappear animation has finished.
    std::function<void(bool)> completedAction;

    void InitFromController(bool active, bool blocksRaycasts);
    void Show(bool show, bool immediate, std::function<void(bool)> completed);
    void ButtonPressed() { Show(!isShowing, false, nullptr); }
    void Update() override;
};
