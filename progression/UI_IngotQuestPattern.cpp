#include "progression/UI_IngotQuestPattern.h"

#include <algorithm>

#include "bingo/BingoLineDef.h"

void UI_IngotQuestPattern::InitFromController(const BingoLineDef* pattern) {
    if (!pattern) return;
    // A picture authored with more cells than a card has leaves the extra cells as they are.
    const size_t count = std::min(images.size(), pattern->tickArraySaved.size());
    for (size_t i = 0; i < count; ++i) {
        eng::Image* image = images[i].Get();
        if (!image) continue;
        const bool set = pattern->tickArraySaved[i];
        image->color = set ? setColor : unsetColor;
        // The terminal reads the cell by its label.
        image->label.assign(1, set ? '#' : '.');
        if (removeUnsetBlobs) image->gameObject()->SetActive(set);
    }
}
