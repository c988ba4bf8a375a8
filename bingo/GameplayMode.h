#pragma once
#include <string>

// The mode of a bingo game; stored as its integer.
enum class GameplayMode {
    None = -1,
    IslandQuest = 0,
    AlbumQuest = 1,
    ForestQuest = 2,
    Practice_Unused = 3,
    HighRoller_Standard = 4,
    CreatureFeeder = 5,
    HighRoller_FullHouse = 6,
    CityQuest = 7,
    CandyQuest = 8,
    IngotQuest = 9,
};

// The mode's name; the number for a value that names no mode.
inline std::string ToString(GameplayMode mode) {
    switch (mode) {
        case GameplayMode::None: return "None";
        case GameplayMode::IslandQuest: return "IslandQuest";
        case GameplayMode::AlbumQuest: return "AlbumQuest";
        case GameplayMode::ForestQuest: return "ForestQuest";
        case GameplayMode::Practice_Unused: return "Practice_Unused";
        case GameplayMode::HighRoller_Standard: return "HighRoller_Standard";
        case GameplayMode::CreatureFeeder: return "CreatureFeeder";
        case GameplayMode::HighRoller_FullHouse: return "HighRoller_FullHouse";
        case GameplayMode::CityQuest: return "CityQuest";
        case GameplayMode::CandyQuest: return "CandyQuest";
        case GameplayMode::IngotQuest: return "IngotQuest";
    }
    return std::to_string(static_cast<int>(mode));
}
