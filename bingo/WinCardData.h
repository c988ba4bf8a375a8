#pragma once
#include "economy/BoosterType.h"
#include "economy/CurrencyType.h"

// One prize line of the level over: a count from the tally times the value of one item, raised by
// the line's booster where the mode allows boosters.
class WinCardData {
public:
    int numFromPot = 0;
    int resultTally = 0;  // what the prize card shows while it counts up
    CurrencyType type = CurrencyType::None;
    int multiplier = 0;
    BoosterType boosterType = BoosterType::None;

    WinCardData() = default;
    WinCardData(int numFromPot, CurrencyType type, BoosterType boosterType, int multiplier);

    // The value of one item: the whole part of multiplier x the booster's multiplier while the
    // booster is active and the mode allows boosters, else multiplier.
    int GetMultiplier() const;
    int GetTotalForCard() const { return numFromPot * GetMultiplier(); }
    // 0 when equal, else 1 to 5 for the first differing field in declaration order.
    int CompareWith(const WinCardData& other) const;
};
