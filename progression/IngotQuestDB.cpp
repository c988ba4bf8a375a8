/*
 * Looks patterns up by index and lists them by name; both answers point into the database's own
 * list, so they hold only while that list is unchanged.
 */
#include "progression/IngotQuestDB.h"

#include <algorithm>

#include "foundation/core/KXUtils.h"

const BingoLineDef* IngotQuestDB::GetPattern(int index) const {
    if (index < 0 || index >= static_cast<int>(bingoLinesPatterns.size())) return nullptr;
    return &bingoLinesPatterns[static_cast<size_t>(index)];
}

std::vector<const BingoLineDef*> IngotQuestDB::GetPatternsSortedAlphabetically() const {
    std::vector<const BingoLineDef*> sorted;
    for (const auto& p : bingoLinesPatterns) sorted.push_back(&p);
    // Stable, so names that compare equal keep their list order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const BingoLineDef* a, const BingoLineDef* b) {
        return KXUtils::AlphanumericCompareStrings(a->displayName, b->displayName) < 0;
    });
    return sorted;
}
