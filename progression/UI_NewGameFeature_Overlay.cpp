/*
 * Shows a new-feature popup and holds the waiting coroutine until it is dismissed. The button only
 * raises a flag; the routine looks at that flag once per frame and then has the overlay destroyed.
 */
#include "progression/UI_NewGameFeature_Overlay.h"

#include "foundation/core/PrefabDB.h"
#include "foundation/ui/UI_GenericSetup.h"

void UI_NewGameFeature_Overlay::InitFromController(const NewGameFeatureInfo& feature) {
    HasBeenClosed = false;
    if (textTitle) textTitle->text = feature.title;
    if (textInfo) textInfo->text = feature.info;
    if (image) image->sprite = feature.sprite;
    eng::Ref<UI_NewGameFeature_Overlay> self(this);
    if (auto* b = buttonOK.Get())
        b->clickedCallback = [self] {
            if (auto* o = self.Get()) o->HasBeenClosed = true;
        };
}

void UI_NewGameFeature_Overlay::CloseIt() { eng::Destroy(gameObject()); }

// Raised through the screen's generic UI; kept beside the overlay so that foundation needs no progression type.
eng::Routine UI_GenericSetup::AddNewGameFeaturePopup(NewGameFeatureInfo feature) {
    // Stays null when the prefab database, the popup or its component is missing, in which case
    // the wait below ends at once.
    eng::Ref<UI_NewGameFeature_Overlay> overlay;
    if (PrefabDB* db = PrefabDB::Get())
        if (eng::GameObject* go = PlacePopup(db->genericNewGameFeatureOverlay)) {
            overlay = go->GetComponent<UI_NewGameFeature_Overlay>();
            if (auto* o = overlay.Get()) o->InitFromController(feature);
        }
    while (overlay && !overlay->HasBeenClosed) co_await eng::EndOfFrame();
    // The wait also ends when the overlay was destroyed from elsewhere, hence the second test.
    if (overlay) overlay->CloseIt();
}
