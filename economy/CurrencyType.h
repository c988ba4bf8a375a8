#pragma once
#include <array>
#include <string>

#include "foundation/core/KXUtils.h"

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

constexpr auto KXEnumNames(CurrencyType) {
    using T = CurrencyType;
    return std::to_array<KXEnumName<T>>({
        {T::None, "None"},
        {T::Coins, "Coins"},
        {T::BingoTokens, "BingoTokens"},
        {T::HighRoller, "HighRoller"},
        {T::IslandQuestTokens, "IslandQuestTokens"},
        {T::Powerups, "Powerups"},
        {T::ForestQuestTokens, "ForestQuestTokens"},
        {T::FunFairTokens, "FunFairTokens"},
        {T::PictureTokens, "PictureTokens"},
        {T::CreatureFeeder, "CreatureFeeder"},
        {T::StampCollection, "StampCollection"},
        {T::HighRollerAdvance, "HighRollerAdvance"},
        {T::CityQuestTokens, "CityQuestTokens"},
        {T::CandyQuestTokens, "CandyQuestTokens"},
    });
}

// The member name; the decimal value for a number that names no member (read from data).
std::string ToString(CurrencyType type);
// True for a value that names a member other than None.
bool IsKnownCurrencyType(CurrencyType type);
