#pragma once
#include <string>

#include "platform/io/Json.h"

// An inclusive range of 1-based ranks and the catalog item id of its prize.
struct LeaderboardPrizeTableRankDef {
    int rankFrom = 0;
    int rankTo = 0;
    std::string prizePlayfabID;
    RECORD(LeaderboardPrizeTableRankDef, rankFrom, rankTo, prizePlayfabID)
};
