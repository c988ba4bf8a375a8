#pragma once
#include <vector>

#include "economy/CurrencyType.h"
#include "foundation/core/DBBase.h"
#include "progression/StandardQuestDef.h"

// A quest map: its scenes in playing order, and the currency whose balance places the player.
// One asset per quest: "IslandQuestDB", "ForestQuestDB", "CandyQuestDB".
class StandardQuestDB {
public:
    CurrencyType currencyType = CurrencyType::None;
    std::vector<StandardQuestDef> questDefs;
    RECORD(StandardQuestDB, currencyType, questDefs)

    static inline DBAssetSlot<StandardQuestDB> islandAsset;
    static inline DBAssetSlot<StandardQuestDB> forestAsset;
    static inline DBAssetSlot<StandardQuestDB> candyAsset;
    static StandardQuestDB* Island() { return islandAsset.Get("IslandQuestDB"); }
    static StandardQuestDB* Forest() { return forestAsset.Get("ForestQuestDB"); }
    static StandardQuestDB* Candy() { return candyAsset.Get("CandyQuestDB"); }

    int GetNumScenes() const { return static_cast<int>(questDefs.size()); }
    // The last scene whose start the balance reaches; 0 when none does.
    int GetHighestSceneUnlocked(int currency) const;
};
