#include "foundation/ui/UI_StandardPopup.h"

void UI_StandardPopup::InitFromController() {
    Overlayer* o = overlayer.Get();
    if (!o) return;
    if (!o->hasBeenInited) o->InitFromController(false, true);
    o->Show(true, false, nullptr);
}
