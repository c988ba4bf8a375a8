#pragma once
#include "bingo/GameplayMode.h"
#include "platform/io/Json.h"

// One map scene of the ingot quest: the mode whose quest it is and the 0-based map scene.
struct IngotQuestSceneDef {
    GameplayMode mode = GameplayMode::None;
    int levelIndex = 0;
    RECORD(IngotQuestSceneDef, mode, levelIndex)
};
