#include "progression/BadgeType.h"

const char* ToString(BadgeType type) {
    switch (type) {
        case BadgeType::None: return "None";
        case BadgeType::GameEvent: return "GameEvent";
        case BadgeType::Standard: return "Standard";
        case BadgeType::Statistic: return "Statistic";
        case BadgeType::IslandQuest: return "IslandQuest";
        case BadgeType::ForestQuest: return "ForestQuest";
        case BadgeType::CandyQuest: return "CandyQuest";
    }
    return "";  // a value read from a file that names no badge type
}
