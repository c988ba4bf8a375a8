#pragma once
#include "platform/io/Json.h"

// One node of a quest map scene: the balance, counted from the start of its scene, that reaches it.
struct StandardQuestDefNode {
    int currencyNeeded = 0;
    RECORD(StandardQuestDefNode, currencyNeeded)
};
