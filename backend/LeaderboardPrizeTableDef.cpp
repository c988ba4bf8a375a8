#include "backend/LeaderboardPrizeTableDef.h"

#include <cstdint>

int LeaderboardPrizeTableDef::GetRankIndex(int position) const {
    int found = -1;
    // Widened, so that a rank near the int limits from the title data cannot overflow.
    const int64_t pos = position;
    for (size_t i = 0; i < ranks.size(); ++i)
        if (static_cast<int64_t>(ranks[i].rankFrom) - 1 <= pos && pos <= static_cast<int64_t>(ranks[i].rankTo) - 1)
            found = static_cast<int>(i);
    return found;
}
