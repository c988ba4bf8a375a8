#pragma once
#include <array>
#include <string>

#include "foundation/core/KXEnum.h"

// The currencies. Their integer values are keys in saved data, so they never change.
KX_ENUM(CurrencyType, (None, -1), (Coins, 0), (BingoTokens, 4), (HighRoller, 8), (IslandQuestTokens, 12),
        (Powerups, 15), (ForestQuestTokens, 20), (FunFairTokens, 24), (PictureTokens, 28), (CreatureFeeder, 32),
        (StampCollection, 36), (HighRollerAdvance, 40), (CityQuestTokens, 44), (CandyQuestTokens, 48))

// True for a value that names a member other than None.
bool IsKnownCurrencyType(CurrencyType type);
