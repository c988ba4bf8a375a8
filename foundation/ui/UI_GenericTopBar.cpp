/*
 * Fills the bar from the button list, writes the title if titleText is set, and shows the bar
 * last.
 */
#include "foundation/ui/UI_GenericTopBar.h"

void UI_GenericTopBar::InitFromController(UI_GenericSetup* genericSetup, const UI_PrefabButtonList& list,
                                          const std::string& title) {
    Fill(genericSetup, list);
    if (titleText) titleText->text = title;
    RemoveMarkers();
    ShowBar(true);
}
