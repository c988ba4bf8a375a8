#include "progression/UI_NewGameFeature_Overlay.h"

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
