/*
 * Gives a challenge type its picture name and display name; ChallengesDB finds it by type.
 */
#pragma once
#include <string>

#include "platform/io/Json.h"
#include "progression/ChallengeType.h"

struct ChallengeTypeDef {
    ChallengeType type = ChallengeType::NumBingos;
    std::string typeIconSprite;  // picture name
    std::string displayName;
    RECORD(ChallengeTypeDef, type, typeIconSprite, displayName)
};
