/*
 * Converts between a currency balance and a place on the quest map. Thresholds are stored per
 * scene, and GetMinCurrencyForScene adds the totals of the earlier scenes to make them cumulative.
 * The examples below use scene 0 with nodes at 100 and 300, and scene 1 with nodes at 200 and 500.
 */
#include "progression/StandardQuestDB.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
// Sums run in 64 bits and are held at the int range, so outlandish thresholds can't wrap.
int ToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void StandardQuestDB::UnloadAll() {
    candyAsset.Unload();
    islandAsset.Unload();
    forestAsset.Unload();
}

const StandardQuestDef* StandardQuestDB::GetSceneDef(int index) const {
    if (index < 0 || index >= GetNumScenes()) return nullptr;
    return &questDefs[static_cast<size_t>(index)];
}

// Scene 1 starts at 300. A scene past the end gives the whole quest's total, 800, which
// GetCurrencyNeededTotal relies on.
int StandardQuestDB::GetMinCurrencyForScene(int scene) const {
    int64_t start = 0;
    for (int s = 0; s < scene && s < GetNumScenes(); ++s)
        start += questDefs[static_cast<size_t>(s)].GetTotalCurrencyNeeded();
    return ToInt(start);
}

// Scene 1, node 0 is reached at 300 + 200 = 500. For node 0 and up, both indices must exist, as
// neither is checked.
int StandardQuestDB::GetCurrencyNeededForNode(int scene, int node) const {
    const int64_t start = GetMinCurrencyForScene(scene);
    if (node < 0) return ToInt(start);
    return ToInt(start + questDefs[static_cast<size_t>(scene)].GetNode(node).currencyNeeded);
}

int StandardQuestDB::GetMaxCurrencyForScene(int scene) const {
    return ToInt(int64_t{GetMinCurrencyForScene(scene)} +
                 questDefs[static_cast<size_t>(scene)].GetTotalCurrencyNeeded());
}

int StandardQuestDB::GetCurrencyNeededTotal() const { return GetMinCurrencyForScene(GetNumScenes()); }

// A balance exactly on a start counts as unlocked: 299 gives scene 0 and 300 gives scene 1. Past
// the end of the quest the last scene is kept.
int StandardQuestDB::GetHighestSceneUnlocked(int currency) const {
    int highest = 0;
    for (int s = 0; s < GetNumScenes(); ++s)
        if (GetMinCurrencyForScene(s) <= currency) highest = s;
    return highest;
}

// In scene 1 a balance of 500 gives 1. At 800 it gives 2, one past the last node, so check the
// result before passing it to GetNode.
int StandardQuestDB::GetHighestNodeUnlocked(int scene, int currency) const {
    const StandardQuestDef& def = questDefs[static_cast<size_t>(scene)];
    const int64_t start = GetMinCurrencyForScene(scene);
    int reached = 0;
    for (int n = 0; n < def.GetNumNodes(); ++n)
        if (start + def.GetNode(n).currencyNeeded <= currency) reached = n + 1;
    return reached;
}

bool StandardQuestDB::GetHighestSceneAndNode(int currency, int& scene, int& node) const {
    scene = GetHighestSceneUnlocked(currency);
    if (scene < GetNumScenes()) {
        node = GetHighestNodeUnlocked(scene, currency);
        return true;
    }
    // Reached when the quest has no scenes, as the highest scene is then 0 and the count is 0 too.
    node = 0;
    return false;
}

int StandardQuestDB::GetCurrencyBaseForNode(int scene, int node) const {
    if (node > 0) return GetCurrencyNeededForNode(scene, node - 1);
    if (scene > 0) return GetMinCurrencyForScene(scene);
    return 0;
}

// Scene 1, node 1 spans 800 - 500 = 300.
int StandardQuestDB::GetCurrencyNeededForNodeLocal(int scene, int node) const {
    return ToInt(int64_t{GetCurrencyNeededForNode(scene, node)} - GetCurrencyBaseForNode(scene, node));
}

// The first node of a later scene looks back to the last node of the scene before: scene 1, node 0
// gives 300 - 100 = 200. If that scene has no nodes, node -1 is passed on and the span is 0.
int StandardQuestDB::GetCurrencyNeededForPreviousNodeLocal(int scene, int node) const {
    if (node > 0) return GetCurrencyNeededForNodeLocal(scene, node - 1);
    if (scene > 0)
        return GetCurrencyNeededForNodeLocal(scene - 1, questDefs[static_cast<size_t>(scene - 1)].GetNumNodes() - 1);
    return 0;
}
