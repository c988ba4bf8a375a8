#pragma once
#include <string>

// One kind of step of a quest map advance.
enum class QuestStageAdvancePlaybackItemType {
    None = 0,
    Countup = 1,
    Advance = 2,
    NextScene = 3,
    QuestComplete = 4,
    NodeComplete = 5,
    LevelStart = 6,
};

std::string ToString(QuestStageAdvancePlaybackItemType type);
