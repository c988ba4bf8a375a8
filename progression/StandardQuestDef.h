#pragma once
#include <string>
#include <vector>

#include "progression/StandardQuestDefNode.h"

// One map scene of a quest.
struct StandardQuestDef {
    std::string displayName;
    std::string backgroundSceneName;
    std::vector<StandardQuestDefNode> nodes;
    RECORD(StandardQuestDef, displayName, backgroundSceneName, nodes)

    int GetNumNodes() const { return static_cast<int>(nodes.size()); }
    // The scene's total: the last node's threshold (0 for a scene without nodes).
    int GetTotalCurrencyNeeded() const { return nodes.empty() ? 0 : nodes.back().currencyNeeded; }
};
