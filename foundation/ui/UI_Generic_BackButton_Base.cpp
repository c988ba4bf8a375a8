/*
 * Turns the Escape key into a press of the UI_StandardButton on the same object. Update asks
 * CanHitWithRaycast first, so a button covered by something else ignores the key.
 */
#include "foundation/ui/UI_Generic_BackButton_Base.h"

#include "foundation/ui/UI_StandardButton.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"

void UI_Generic_BackButton_Base::Update() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::Escape)) return;
    if (!CanHitWithRaycast()) return;
    auto* button = GetComponent<UI_StandardButton>();
    if (!button) {
        eng::Log::Info("no StandardButton found");
        return;
    }
    eng::Log::Info("pressed ok");
    button->ButtonPressed();
}

bool UI_Generic_BackButton_Base::CanHitWithRaycast() {
    // Layout is brought up to date first, so the ray is cast at the button's current position.
    eng::Canvas::ForceUpdateCanvases();
    eng::Vector3 p = transform()->position();
    eng::GameObject* hit = eng::ui::Raycast({p.x, p.y});
    if (!hit) return false;
    eng::Log::Info(hit->name);
    if (hit->transform()->IsChildOf(transform())) {
        eng::Log::Info("hit object is contained in this button");
        return true;
    }
    // Any hit outside this button's own hierarchy counts as cover.
    eng::Log::Info("hit object is blocking this button");
    return false;
}
