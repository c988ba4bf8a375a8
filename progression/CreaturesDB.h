#pragma once
#include <string>
#include <vector>

#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"
#include "progression/ColorPair.h"
#include "progression/CreatureLevelDef.h"
#include "progression/CreaturesItemDef.h"
#include "progression/SpritePair.h"

// The creatures, in unlock order, and their shared growth levels: content/defs/CreaturesDB.json.
class CreaturesDB : public DBBase<CreaturesDB> {
public:
    static constexpr const char* kTypeName = "CreaturesDB";

    std::string basePath;
    std::vector<CreaturesItemDef> creatureItems;
    std::string perLevelInventoryItem;  // inventory item id granted per growth level gained
    std::vector<CreatureLevelDef> creatureDefLevels;
    std::vector<ColorPair> creatureTints;
    std::vector<ColorPair> crysalisTints;
    std::vector<SpritePair> creaturePatterns;
    RECORD(CreaturesDB, basePath, creatureItems, perLevelInventoryItem, creatureDefLevels, creatureTints, crysalisTints,
           creaturePatterns)

    int GetNumUpgradeLevels() const { return static_cast<int>(creatureDefLevels.size()); }
    int GetNumTotalCreatures() const { return static_cast<int>(creatureItems.size()); }
    // None for a level outside the list.
    const CreatureLevelDef* GetDef(int level) const;
    // 0 for a level outside the list.
    int GetLevelAmountNeeded(int level) const;
    // The food that grows a creature fully: the last level's amount (0 without levels).
    int GetTotalLevelAmounts() const;
    std::string GetLevelDescription(int level) const;
    // The highest level whose amount is at most the progress; 0 when none is.
    int GetGrowLevelFromProgress(int progress) const;

    eng::Color GetCreatureTintA(int i) const { return Pick(creatureTints, i).colorA; }
    eng::Color GetCreatureTintB(int i) const { return Pick(creatureTints, i).colorB; }
    eng::Color GetCrysalisTintA(int i) const { return Pick(crysalisTints, i).colorA; }
    eng::Color GetCrysalisTintB(int i) const { return Pick(crysalisTints, i).colorB; }
    std::string GetCreaturePatternA(int i) const { return Pick(creaturePatterns, i).spriteA; }
    std::string GetCreaturePatternB(int i) const { return Pick(creaturePatterns, i).spriteB; }

private:
    // Element i modulo the count; a default pair for an empty list.
    template <class T>
    static T Pick(const std::vector<T>& list, int i) {
        if (list.empty()) return T{};
        const int n = static_cast<int>(list.size());
        return list[static_cast<size_t>(((i % n) + n) % n)];
    }
};
