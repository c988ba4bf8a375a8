/*
 * Groups the prize tables of the leaderboards into one record that JSON can fill.
 */
#pragma once
#include <vector>

#include "backend/LeaderboardPrizeTableDef.h"
#include "platform/io/Json.h"

// The title data "LeaderboardPrizeTableInfo".
struct LeaderboardPrizeTablesDef {
    std::vector<LeaderboardPrizeTableDef> prizeTableDefs;
    RECORD(LeaderboardPrizeTablesDef, prizeTableDefs)
};
