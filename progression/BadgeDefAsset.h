#pragma once
#include <string>

#include "platform/engine/Math.h"
#include "platform/io/Json.h"
#include "progression/BadgeType.h"

// The look of a kind of badge on the badge wall. Standard, Statistic and quest designs serve the
// badge whose id equals name; game-event designs are taken in turn by wall position.
struct BadgeDefAsset {
    BadgeType badgeType = BadgeType::None;
    std::string name;
    std::string displayTitle;
    std::string displayInfo;
    std::string standaloneSprite;  // the whole picture of Standard and Statistic badges
    int sashIndex = 0;
    eng::Color sashTint = eng::Color::white();
    int bodyIndex = 0;              // game-event badges
    int maskedBackgroundIndex = 0;  // game-event badges
    eng::Color maskedBackgroundTint = eng::Color::white();
    int questIndex = 0;  // quest badges: the map scene whose icon shows
    RECORD(BadgeDefAsset, badgeType, name, displayTitle, displayInfo, standaloneSprite, sashIndex, sashTint, bodyIndex,
           maskedBackgroundIndex, maskedBackgroundTint, questIndex)
};
