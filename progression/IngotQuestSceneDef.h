#pragma once
#include <string>

#include "bingo/GameplayMode.h"
#include "platform/io/Json.h"

// One map scene of the ingot quest: the mode whose quest it is and the 0-based map scene.
struct IngotQuestSceneDef {
    GameplayMode mode = GameplayMode::None;
    int levelIndex = 0;
    RECORD(IngotQuestSceneDef, mode, levelIndex)

    // The location's name: the map scene's display name for the quest-map modes, the place's name
    // for the album, creature and city places, "undefined" otherwise.
    std::string GetName() const;
};
