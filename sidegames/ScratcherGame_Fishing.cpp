/*
 * Turns a fishing cell into a miss: losing sprite, no win box.
 */
#include "sidegames/ScratcherGame_Fishing.h"

void ScratcherGame_FishingItem::SetLose() {
    if (auto* i = resultImage.Get()) i->sprite = loseSprite;
    if (auto* g = winBoxGO.Get()) g->SetActive(false);
}
