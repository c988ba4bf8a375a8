#pragma once

// The kinds of badge; saved as their integer values.
enum class BadgeType {
    None = -1,
    GameEvent = 0,
    Standard = 1,
    Statistic = 2,
    IslandQuest = 3,
    ForestQuest = 4,
    CandyQuest = 5,
};

const char* ToString(BadgeType type);
