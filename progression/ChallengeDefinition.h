#pragma once
#include <string>

#include "platform/io/Json.h"
#include "progression/ChallengeType.h"

// An authored timed challenge. The reward is referenced by its inventory item id.
struct ChallengeDefinition {
    int timeMinutes = 0;
    ChallengeType challengeType = ChallengeType::NumBingos;
    int challengeAmt = 0;
    std::string rewardInventoryItem;
    RECORD(ChallengeDefinition, timeMinutes, challengeType, challengeAmt, rewardInventoryItem)
};
