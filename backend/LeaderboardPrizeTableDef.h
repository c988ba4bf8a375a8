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
};
