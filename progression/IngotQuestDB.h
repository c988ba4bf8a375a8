#pragma once
#include <string>
#include <vector>

#include "bingo/BingoLineDef.h"
#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"
#include "progression/IngotQuestSceneDef.h"

// The hidden-pattern quest: its locations, its patterns and its prize rhythm.
class IngotQuestDB : public DBBase<IngotQuestDB> {
public:
    static constexpr const char* kTypeName = "IngotQuestDB";

    int amtForPrize = 0;
    int maxTimeBetweenCollections = 0;  // minutes
    int numItemsBetweenTimeReset = 0;
    std::string prizeItemDef;  // inventory item id of the prize chest
    std::vector<IngotQuestSceneDef> ingotQuestSceneDefs;
    std::vector<BingoLineDef> bingoLinesPatterns;
    RECORD(IngotQuestDB, amtForPrize, maxTimeBetweenCollections, numItemsBetweenTimeReset, prizeItemDef,
           ingotQuestSceneDefs, bingoLinesPatterns)

    // The pattern at the index (the saved patternDefIndex); none for -1 (no quest drawn yet) and
    // for any other index outside the list.
    const BingoLineDef* GetPattern(int index) const;
    // A new list of every pattern, sorted by display name in natural order.
    std::vector<const BingoLineDef*> GetPatternsSortedAlphabetically() const;
};
