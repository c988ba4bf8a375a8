/*
 * Creates the full-screen offer overlay under the screen's popup parent and removes it when
 * closed. AddIAPOfferOverlayEmpty instantiates and places the prefab, then InitFromController
 * binds the close button, whose press destroys the overlay's whole game object.
 */
#include "economy/Purchasing_FullScreenOverlay.h"

#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"

void Purchasing_FullScreenOverlay::InitFromController() {
    // The button keeps this callback, so it holds a Ref that can be checked, not a bare this.
    eng::Ref<Purchasing_FullScreenOverlay> self(this);
    if (auto* b = closeButton.Get())
        b->clickedCallback = [self] {
            if (auto* o = self.Get()) o->ClosePressed();
        };
    if (auto* r = eng::AsRect(gameObject())) KXUtils::SetRectTransform(r, 0, 0, 0, 0);
}

void Purchasing_FullScreenOverlay::ClosePressed() { eng::Destroy(gameObject()); }

// Raised through the screen's generic UI; kept beside the overlay so that foundation needs no economy type.
Purchasing_FullScreenOverlay* UI_GenericSetup::AddIAPOfferOverlayEmpty() {
    PrefabDB* db = PrefabDB::Get();
    eng::Transform* parent = PopupParent();
    // Checked before instantiating, so a failure leaves no unparented overlay behind.
    if (!db || !parent) {
        eng::Log::Error("No Popup Container Found");
        return nullptr;
    }
    eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(db->purchaseItem_fullscreenOverlay));
    if (!go) return nullptr;
    KXUtils::SetTransformParentAndReset(go->transform(), parent);
    // Puts the overlay above the popups already under the same parent.
    go->transform()->SetAsLastSibling();
    auto* overlay = go->GetComponent<Purchasing_FullScreenOverlay>();
    if (overlay) overlay->InitFromController();
    // Null when the prefab lacks the component, so callers must check the result.
    return overlay;
}
