#pragma once
#include <array>

#include "foundation/core/KXUtils.h"

// The data-driven buttons of the screen bars. The names are also sent in telemetry.
enum class StandardButtonType {
    None = -1,
    Awards = 0,
    Back = 100,
    Challenges = 200,
    CloseOverlay = 300,
    Continue_Normal = 400,
    Continue_Pay = 401,
    Continue_Pay_2Currencies = 402,
    Shop = 500,
    BingoBox = 600,
    Leaderboards = 700,
    MiniGames = 800,
    Play = 900,
    Settings = 1000,
    Help = 1100,
    Currency_Coins = 1200,
    Currency_Coins_NoPopup = 1201,
    Currency_BTokens = 1300,
    Currency_BTokens_NoPopup = 1301,
    Currency_Powerups = 1310,
    Currency_Powerups_NoPopup = 1311,
    Currency_IslandQuest = 1320,
    Currency_ForestQuest = 1330,
    Currency_CandyQuest = 1331,
    Currency_FunFair = 1335,
    Currency_HighRoller = 1340,
    Home = 1400,
    Boosts = 1500,
    Dummy = 1600,
    Offers = 1700,
    Badges = 1800,
};

constexpr auto KXEnumNames(StandardButtonType) {
    using T = StandardButtonType;
    return std::to_array<KXEnumName<T>>({
        {T::None, "None"},
        {T::Awards, "Awards"},
        {T::Back, "Back"},
        {T::Challenges, "Challenges"},
        {T::CloseOverlay, "CloseOverlay"},
        {T::Continue_Normal, "Continue_Normal"},
        {T::Continue_Pay, "Continue_Pay"},
        {T::Continue_Pay_2Currencies, "Continue_Pay_2Currencies"},
        {T::Shop, "Shop"},
        {T::BingoBox, "BingoBox"},
        {T::Leaderboards, "Leaderboards"},
        {T::MiniGames, "MiniGames"},
        {T::Play, "Play"},
        {T::Settings, "Settings"},
        {T::Help, "Help"},
        {T::Currency_Coins, "Currency_Coins"},
        {T::Currency_Coins_NoPopup, "Currency_Coins_NoPopup"},
        {T::Currency_BTokens, "Currency_BTokens"},
        {T::Currency_BTokens_NoPopup, "Currency_BTokens_NoPopup"},
        {T::Currency_Powerups, "Currency_Powerups"},
        {T::Currency_Powerups_NoPopup, "Currency_Powerups_NoPopup"},
        {T::Currency_IslandQuest, "Currency_IslandQuest"},
        {T::Currency_ForestQuest, "Currency_ForestQuest"},
        {T::Currency_CandyQuest, "Currency_CandyQuest"},
        {T::Currency_FunFair, "Currency_FunFair"},
        {T::Currency_HighRoller, "Currency_HighRoller"},
        {T::Home, "Home"},
        {T::Boosts, "Boosts"},
        {T::Dummy, "Dummy"},
        {T::Offers, "Offers"},
        {T::Badges, "Badges"},
    });
}

// The member name; the decimal value for a number that names no member (read from data).
std::string ToString(StandardButtonType type);
