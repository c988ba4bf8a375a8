/*
 * Builds the text form of playback steps: the type's name, or its number if it has none, followed
 * by the step's four numbers.
 */
#include "progression/QuestStageAdvancePlaybackItem.h"

std::string ToString(QuestStageAdvancePlaybackItemType type) {
    switch (type) {
        case QuestStageAdvancePlaybackItemType::None: return "None";
        case QuestStageAdvancePlaybackItemType::Countup: return "Countup";
        case QuestStageAdvancePlaybackItemType::Advance: return "Advance";
        case QuestStageAdvancePlaybackItemType::NextScene: return "NextScene";
        case QuestStageAdvancePlaybackItemType::QuestComplete: return "QuestComplete";
        case QuestStageAdvancePlaybackItemType::NodeComplete: return "NodeComplete";
        case QuestStageAdvancePlaybackItemType::LevelStart: return "LevelStart";
    }
    // Reached only by a value outside the enum; 9 would give "9".
    return std::to_string(static_cast<int>(type));
}

std::string QuestStageAdvancePlaybackItem::ToString() const {
    // The leading :: is needed because the member ToString hides the free function. A Countup of 5
    // from 25 on scene 0, node 2 reads "Countup : 0 : 2 : 5 : 25".
    return ::ToString(type) + " : " + std::to_string(sceneIndex) + " : " + std::to_string(nodeIndex) + " : " +
           std::to_string(amount) + " : " + std::to_string(currentAmount);
}
