#pragma once
#include <string>
#include <vector>

#include "backend/LeaderboardPrizeTableRankDef.h"
#include "platform/io/Json.h"

struct LeaderboardPrizeTableDef {
    std::string displayName;
    std::string statName;  // the statistic the table belongs to
    std::vector<LeaderboardPrizeTableRankDef> ranks;
    RECORD(LeaderboardPrizeTableDef, displayName, statName, ranks)

    // The index of the last rank row holding the 0-based position, or -1 when none does.
    int GetRankIndex(int position) const;
};
