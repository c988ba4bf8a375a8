#pragma once
#include <vector>

#include "bingo/GameplayMode.h"
#include "progression/QuestStageAdvancePlaybackItem.h"
#include "progression/SelfieCamDef.h"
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
    static void AddPlaybackItem(std::vector<QuestStageAdvancePlaybackItem>& list,
                                QuestStageAdvancePlaybackItemType type, int sceneIndex, int nodeIndex, int amount,
                                int currentAmount);
    // The photo spot that completing this node of the mode's map opens (scene and node 0-based
    // here, 1-based in the spot), the first in the unlocks database's list; none when no spot matches.
    static const SelfieCamDef* TestSelfieUnlocks(GameplayMode gameplayMode, int sceneIndex, int nodeIndex);
};
