/*
 * Fills the bar, hides its markers, then shows the frame.
 */
#include "foundation/ui/UI_GenericBottomBar.h"

void UI_GenericBottomBar::InitFromController(UI_GenericSetup* genericSetup, const UI_PrefabButtonList& list) {
    Fill(genericSetup, list);
    RemoveMarkers();
    ShowBar(true);
}
