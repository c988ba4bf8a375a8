#pragma once
#include <cstdint>
#include <vector>

#include "foundation/state/SaveState_IngotQuestItem.h"
#include "platform/io/Json.h"

struct SaveState_IngotQuest {
    int64_t lastTime = 0;  // server time at which the current wait started, as a 64-bit date value
    int currentNumWon = 0;
    int numIngotsCollected = 0;
    int sceneDefIndex = -1;
    int patternDefIndex = -1;
    int numWinsBeforeReset = 0;
    std::vector<SaveState_IngotQuestItem> collectedPatterns;
    RECORD(SaveState_IngotQuest, lastTime, currentNumWon, numIngotsCollected, sceneDefIndex, patternDefIndex,
           numWinsBeforeReset, collectedPatterns)
};
