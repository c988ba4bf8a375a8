/*
 * Switches a cell between its win and miss faces; SetWinDef in the base class picks which method
 * runs.
 */
#include "sidegames/ScratcherGame_MayanGold.h"

void ScratcherGame_MayanGoldItem::SetWin() {
    // Another kind of prize leaves the faces alone, and the base call below still opens the win
    // box.
    if (winDef && winDef->itemDef.IsCurrency()) {
        if (auto* i = resultImage.Get()) i->SetEnabled(true);
        if (auto* g = winGO.Get()) g->SetActive(true);
        if (auto* g = loseGO.Get()) g->SetActive(false);
    }
    Scratcher_PrizeCell::SetWin();
}

void ScratcherGame_MayanGoldItem::SetLose() {
    if (auto* i = resultImage.Get()) i->SetEnabled(false);
    if (auto* g = winGO.Get()) g->SetActive(false);
    if (auto* g = loseGO.Get()) g->SetActive(true);
    if (auto* g = winBoxGO.Get()) g->SetActive(false);
}
