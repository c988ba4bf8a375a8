#pragma once
#include <string>

#include "progression/QuestStageAdvancePlaybackItemType.h"

// One step of the playback that the quest map screen acts out after a game.
struct QuestStageAdvancePlaybackItem {
    QuestStageAdvancePlaybackItemType type = QuestStageAdvancePlaybackItemType::None;
    int sceneIndex = 0;
    int nodeIndex = 0;
    int amount = 0;
    int currentAmount = 0;

    bool operator==(const QuestStageAdvancePlaybackItem&) const = default;
    // "{0} : {1} : {2} : {3} : {4}"
    std::string ToString() const;
};
