#pragma once
#include <string>

#include "platform/io/Json.h"

// One node (level) of a quest map scene: the balance, counted from the start of its scene, at which
// the node is reached.
struct StandardQuestDefNode {
    int currencyNeeded = 0;
    RECORD(StandardQuestDefNode, currencyNeeded)

    StandardQuestDefNode Clone() const { return *this; }
    std::string ToString() const { return std::to_string(currencyNeeded); }
};
