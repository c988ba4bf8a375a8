/*
 * Generates test nodes with growing gaps: settings 100, 100, 20 and maximum 150 give 100, 200,
 * 320, 460, 610.
 */
#include "progression/StandardQuestDef.h"

#include <algorithm>

void StandardQuestDef::AddTestNodes() {
    nodes.clear();
    int value = setup_amt;
    int step = setup_dAmt;
    for (int i = 0; i < setup_numToAdd; ++i) {
        nodes.push_back(StandardQuestDefNode{value});
        value += step;
        step = std::min(step + setup_dAmt2, setup_max);
    }
}
