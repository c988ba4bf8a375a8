#include "bingo/BingoGameplaySettings.h"

GameplayMode BingoGameplaySettings::mode = GameplayMode::IslandQuest;
