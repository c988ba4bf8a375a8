#pragma once
#include <vector>

#include "foundation/core/DBBase.h"
#include "progression/IngotQuestSceneDef.h"

// The hidden-pattern quest: its locations and pacing.
class IngotQuestDB : public DBBase<IngotQuestDB> {
public:
    static constexpr const char* kTypeName = "IngotQuestDB";

    int amtForPrize = 0;
    int maxTimeBetweenCollections = 0;  // minutes
    int numItemsBetweenTimeReset = 0;
    std::vector<IngotQuestSceneDef> ingotQuestSceneDefs;
    RECORD(IngotQuestDB, amtForPrize, maxTimeBetweenCollections, numItemsBetweenTimeReset, ingotQuestSceneDefs)
};
