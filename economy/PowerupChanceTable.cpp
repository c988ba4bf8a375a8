/*
 * Turns draw weights into whole display percentages, either for the whole table or when a linked
 * entry reports an edit.
 */
#include "economy/PowerupChanceTable.h"

#include <cmath>

void PowerupChance::PowerupChanged() {
    if (parent) parent->UpdatePercents();
}

void PowerupChanceTable::UpdatePercents() {
    float sum = 0;
    for (const auto& entry : powerups) sum += static_cast<float>(entry.chance);
    // All-zero weights show 0 rather than a division by zero.
    const float per = sum != 0 ? 100.0f / sum : 0.0f;
    // Truncation can leave the total under 100: weights 1, 1, 1 give 33 each.
    for (auto& entry : powerups) entry.pc = std::trunc(per * static_cast<float>(entry.chance));
}

void PowerupChanceTable::UpdateLinksForPercentEditing() {
    for (auto& entry : powerups) entry.parent = this;
    UpdatePercents();
}
