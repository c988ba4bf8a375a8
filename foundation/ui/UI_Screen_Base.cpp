/*
 * Holds what screen controllers share: the login step before building, creation of prefabs, and
 * navigation passed on to GlobalUIController. The backend is reached only through the static
 * loginHook, so screens also start without one.
 */
#include "foundation/ui/UI_Screen_Base.h"

#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/ui/GlobalUIController.h"

std::function<void(std::function<void()>)> UI_Screen_Base::loginHook;

namespace {
// Registers the hook with ResetRegistry as state to keep.
const ResetRegistry::Keep kept{"UI_Screen_Base", UI_Screen_Base::loginHook};
}  // namespace

void UI_Screen_Base::LoginStart(std::function<void()> cb) {
    if (!cb) return;
    if (!loginHook) {
        // Without a hook cb runs inside this call, so the caller must be ready for it by then.
        cb();
        return;
    }
    eng::Ref<UI_Screen_Base> self(this);
    loginHook([self, cb] {
        // Login may finish after the screen has gone, and cb may use the screen.
        if (self) cb();
    });
}

void UI_Screen_Base::GenerateUILoader() {
    PrefabDB* db = PrefabDB::Get();
    // A missing database or prefab leaves the screen without a loader and raises no error here.
    if (!db) return;
    eng::Prefab prefab = PrefabDB::Resolve(db->uiLoader);
    if (!prefab) return;
    eng::Instantiate(prefab, transform(), false);
}

eng::GameObject* UI_Screen_Base::GenerateMonoPrefab(const eng::Prefab& prefab, eng::Transform* parent) {
    eng::GameObject* go = eng::Instantiate(prefab);
    // Parented after creation and then reset, so the prefab's own placement is not kept; a failed
    // creation returns null.
    if (go) KXUtils::SetTransformParentAndReset(go->transform(), parent);
    return go;
}

void UI_Screen_Base::StartOverlay(const std::string& name) {
    // Passes itself along as the overlay's owner.
    GlobalUIController::StartOverlayDontCallThisDirectly(name, this);
}

void UI_Screen_Base::PopScreenPressed(eng::GameObject*) { GlobalUIController::PopScreen(); }

void UI_Screen_Base::InitScreenBase() { ResetPosition(); }

// Moves the screen to the world origin and returns where it was, so a caller can put it back.
eng::Vector3 UI_Screen_Base::ResetPosition() {
    eng::Vector3 previous = transform()->position();
    transform()->SetPosition(eng::Vector3::zero());
    return previous;
}
