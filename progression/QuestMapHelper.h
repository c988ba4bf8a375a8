#pragma once
#include <vector>

#include "progression/QuestStageAdvancePlaybackItem.h"
#include "progression/StandardQuestDB.h"

// Plans the playback of a quest map advance from the balance now and the part of it won in the last
// game. Pure computation: nothing is saved or sent.
class QuestMapHelper {
public:
    static constexpr int kMaxPasses = 501;

    static std::vector<QuestStageAdvancePlaybackItem> CalculateSequence(const StandardQuestDB& db, int totalCurrency,
                                                                        int amtWon);
    // The quest was finished before the last game: stand on the last node of the last scene.
    static std::vector<QuestStageAdvancePlaybackItem> CalculateAlreadyCompleteSequence(const StandardQuestDB& db);
    static void AddPlaybackItem(std::vector<QuestStageAdvancePlaybackItem>& list, QuestStageAdvancePlaybackItemType type,
                                int sceneIndex, int nodeIndex, int amount, int currentAmount);
};
