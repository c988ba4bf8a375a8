/*
 * Answers growth questions from the level list, whose amounts are cumulative, so the last entry
 * alone gives the total.
 */
#include "progression/CreaturesDB.h"

const CreatureLevelDef* CreaturesDB::GetDef(int level) const {
    if (level < 0 || level >= GetNumUpgradeLevels()) return nullptr;
    return &creatureDefLevels[static_cast<size_t>(level)];
}

int CreaturesDB::GetLevelAmountNeeded(int level) const {
    const CreatureLevelDef* def = GetDef(level);
    return def ? def->levelAmount : 0;
}

int CreaturesDB::GetTotalLevelAmounts() const {
    return creatureDefLevels.empty() ? 0 : creatureDefLevels.back().levelAmount;
}

std::string CreaturesDB::GetLevelDescription(int level) const {
    const CreatureLevelDef* def = GetDef(level);
    return def ? def->levelDescription : std::string();
}

int CreaturesDB::GetGrowLevelFromProgress(int progress) const {
    int level = 0;
    // The scan runs to the end and the last match wins: with amounts 0, 10 and 30, a progress of
    // 12 gives level 1.
    for (int i = 0; i < GetNumUpgradeLevels(); ++i)
        if (creatureDefLevels[static_cast<size_t>(i)].levelAmount <= progress) level = i;
    return level;
}
