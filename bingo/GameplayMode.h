#pragma once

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
