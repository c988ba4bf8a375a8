/*
 * Holds one prize line and works out the value of an item at the time it is asked for, so the
 * booster is not baked into the stored multiplier.
 */
#include "bingo/WinCardData.h"

#include "bingo/BingoGameplaySettings.h"
#include "economy/BoostersSys.h"

WinCardData::WinCardData(int numFromPot_, CurrencyType type_, BoosterType boosterType_, int multiplier_)
    : numFromPot(numFromPot_),
      type(type_),
      multiplier(multiplier_),
      boosterType(boosterType_) {}

int WinCardData::GetMultiplier() const {
    if (!BingoGameplaySettings::CanUseBoosters() || !BoostersSys::IsBoosterTypeActive(boosterType)) return multiplier;
    // The cast drops the fraction: 5 with a boost of 1.5 is 7.5 and counts as 7.
    return static_cast<int>(static_cast<float>(multiplier) * BingoGameplaySettings::GetBoostMultiplier(boosterType));
}

// Lines that differ in both type and multiplier give 3, the earlier of the two.
int WinCardData::CompareWith(const WinCardData& other) const {
    if (numFromPot != other.numFromPot) return 1;
    if (resultTally != other.resultTally) return 2;
    if (type != other.type) return 3;
    if (multiplier != other.multiplier) return 4;
    if (boosterType != other.boosterType) return 5;
    return 0;
}
