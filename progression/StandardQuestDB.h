#pragma once
#include <string_view>
#include <vector>

#include "economy/CurrencyType.h"
#include "foundation/core/DBBase.h"
#include "platform/io/Json.h"
#include "progression/StandardQuestDef.h"

// A quest map: where the player stands is a pure function of the balance of the quest currency.
// One asset per quest ("IslandQuestDB", "ForestQuestDB", "CandyQuestDB"). Scene s starts where scene
// s - 1 ends; all thresholds below are cumulative over the whole quest.
class StandardQuestDB {
public:
    CurrencyType currencyType = CurrencyType::None;
    int setup_amt = 0;
    int setup_dAmt = 0;
    int setup_dAmt2 = 0;
    int setup_max = 0;
    int setup_numToAdd = 0;
    StandardQuestDef setup_quest_Level1;
    std::vector<StandardQuestDef> questDefs;
    RECORD(StandardQuestDB, currencyType, setup_amt, setup_dAmt, setup_dAmt2, setup_max, setup_numToAdd,
           setup_quest_Level1, questDefs)

    // Loaded on first use and cached; a missing asset is tried again on the next call.
    static StandardQuestDB* Island() { return islandAsset.Get("IslandQuestDB"); }
    static StandardQuestDB* Forest() { return forestAsset.Get("ForestQuestDB"); }
    static StandardQuestDB* Candy() { return candyAsset.Get("CandyQuestDB"); }
    static void UnloadAll();

    int GetNumScenes() const { return static_cast<int>(questDefs.size()); }
    // None for an index outside the list.
    const StandardQuestDef* GetSceneDef(int index) const;

    int GetCurrencyNeededForNode(int scene, int node) const;  // node -1: the scene's start
    int GetMinCurrencyForScene(int scene) const;
    int GetMaxCurrencyForScene(int scene) const;
    int GetCurrencyNeededTotal() const;
    bool HasFinishedQuest(int currency) const { return currency >= GetCurrencyNeededTotal(); }
    int GetHighestSceneUnlocked(int currency) const;
    // The number of nodes of the scene already reached: the index of the node worked towards.
    int GetHighestNodeUnlocked(int scene, int currency) const;
    bool GetHighestSceneAndNode(int currency, int& scene, int& node) const;
    // The threshold of the node before (scene, node); 0 for the first node of the quest.
    int GetCurrencyBaseForNode(int scene, int node) const;
    int GetCurrencyNeededForPreviousNode(int scene, int node) const { return GetCurrencyBaseForNode(scene, node); }
    // The node's own span: its threshold minus the threshold of the node before it.
    int GetCurrencyNeededForNodeLocal(int scene, int node) const;
    int GetCurrencyNeededForPreviousNodeLocal(int scene, int node) const;

    static inline DBAssetSlot<StandardQuestDB> candyAsset;
    static inline DBAssetSlot<StandardQuestDB> islandAsset;
    static inline DBAssetSlot<StandardQuestDB> forestAsset;
};
