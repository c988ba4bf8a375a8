#pragma once

// The currencies. Their integer values are keys in saved data, so they never change.
enum class CurrencyType {
    None = -1,
    Coins = 0,
    BingoTokens = 4,
    HighRoller = 8,
    IslandQuestTokens = 12,
    Powerups = 15,
    ForestQuestTokens = 20,
    FunFairTokens = 24,
    PictureTokens = 28,
    CreatureFeeder = 32,
    StampCollection = 36,
    HighRollerAdvance = 40,
    CityQuestTokens = 44,
    CandyQuestTokens = 48,
};
