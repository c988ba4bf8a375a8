#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"
#include "progression/StandardQuestDefNode.h"

// One map scene of a quest: its nodes in playing order, with cumulative thresholds inside the scene.
struct StandardQuestDef {
    std::string displayName;
    std::string backgroundSceneName;
    std::string perNodeInventoryItem;  // inventory item id granted for every node completed here
    std::vector<StandardQuestDefNode> nodes;
    // Generator settings of AddTestNodes.
    int setup_amt = 100;
    int setup_dAmt = 100;
    int setup_dAmt2 = 20;
    int setup_max = 0;
    int setup_numToAdd = 10;
    RECORD(StandardQuestDef, displayName, backgroundSceneName, perNodeInventoryItem, nodes, setup_amt, setup_dAmt,
           setup_dAmt2, setup_max, setup_numToAdd)

    int GetNumNodes() const { return static_cast<int>(nodes.size()); }
    const StandardQuestDefNode& GetNode(int index) const { return nodes[static_cast<size_t>(index)]; }
    // The scene's total: the last node's threshold (0 for a scene without nodes).
    int GetTotalCurrencyNeeded() const { return nodes.empty() ? 0 : nodes.back().currencyNeeded; }
    // Authoring tool: replaces the nodes with generated ones.
    void AddTestNodes();
    // "{0} : {1}": display name and number of nodes.
    std::string ToString() const { return displayName + " : " + std::to_string(nodes.size()); }
};
