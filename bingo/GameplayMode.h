#pragma once
#include "foundation/core/KXEnum.h"

// The mode of a bingo game; stored as its integer.
KX_ENUM(GameplayMode, (None, -1), (IslandQuest, 0), (AlbumQuest, 1), (ForestQuest, 2), (Practice_Unused, 3),
        (HighRoller_Standard, 4), (CreatureFeeder, 5), (HighRoller_FullHouse, 6), (CityQuest, 7), (CandyQuest, 8),
        (IngotQuest, 9))
