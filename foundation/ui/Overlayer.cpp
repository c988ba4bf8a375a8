/*
 * Switches a panel between shown and hidden, at once or through two animations. Show starts the
 * matching animation and records the new state; Update then advances that animation each frame and
 * sets whether the canvas group takes input. InitFromController must run first, as it builds the
 * animation instances that Update uses.
 */
#include "foundation/ui/Overlayer.h"

#include "platform/engine/Time.h"

void Overlayer::InitFromController(bool active, bool /*blocksRaycasts*/) {
    if (auto* b = optionalButton.Get()) {
        // The callback holds a Ref, not a bare pointer, so a click finds nothing once the panel is
        // gone.
        eng::Ref<Overlayer> self(this);
        b->clickedCallback = [self] {
            if (auto* o = self.Get()) o->ButtonPressed();
        };
    }
    animerInstance_appear = Animer_Instance::FromPreset(this, anim_appear.Get());
    animerInstance_disappear = Animer_Instance::FromPreset(this, anim_disappear.Get());
    Show(active, true, nullptr);
    hasBeenInited = true;
}

void Overlayer::Show(bool show, bool immediate, std::function<void(bool)> completed) {
    // Replaces any waiting callback, even with null, as ButtonPressed does.
    completedAction = std::move(completed);
    if (immediate) {
        if (auto* g = GetComponent<eng::CanvasGroup>()) g->alpha = show ? 1.0f : 0.0f;
    } else if (show && !isShowing) {
        if (animerInstance_appear) animerInstance_appear->PlayAnimer();
    } else if (!show && isShowing) {
        if (animerInstance_disappear) animerInstance_disappear->PlayAnimer();
    }
    // Set last, because the branches above compare the request with the old state.
    isShowing = show;
}

void Overlayer::Update() {
    if (!hasBeenInited) return;
    float dt = eng::Time::deltaTime();
    if (isShowing) {
        animerInstance_appear->UpdateFromController(dt);
    } else if (!animerInstance_disappear->HaveAllFinished()) {
        animerInstance_disappear->UpdateFromController(dt);
        if (animerInstance_disappear->HaveAllFinished() && completedAction) {
            // Runs a copy, since the callback may call Show and replace completedAction.
            auto cb = completedAction;
            cb(false);
        }
    }
    if (auto* g = GetComponent<eng::CanvasGroup>()) {
        g->blocksRaycasts = isShowing;
        g->interactable = isShowing;
    }
}
