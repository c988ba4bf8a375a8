/*
 * Colours and patterns one stage picture: each of two image groups gets its own tint, and an empty
 * pattern name leaves the current sprite alone.
 */
#include "progression/UI_CreatureItemStage.h"

void UI_CreatureItemStage::SetColors(eng::Color a, eng::Color b) {
    for (auto& image : tintImages1)
        if (auto* i = image.Get()) i->color = a;
    for (auto& image : tintImages2)
        if (auto* i = image.Get()) i->color = b;
}

void UI_CreatureItemStage::SetImages(const std::string& a, const std::string& b) {
    if (auto* i = patternImage.Get(); i && !a.empty()) i->sprite = a;
    if (auto* i = crackedPatternImage.Get(); i && !b.empty()) i->sprite = b;
}
