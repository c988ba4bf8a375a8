/*
 * Fills the symbol field of a three-prize card and checks its cell count. The base class's dealing
 * calls ShowSymbols with the number of kept wins, and the flag each cell stores then feeds
 * SymbolLabels.
 */
#include "sidegames/ScratcherGame_LuckySevens.h"

#include "foundation/core/KXUtils.h"

void ScratcherGame_LuckySevens_Item::ShowSeven(bool seven) {
    showsSeven = seven;
    if (auto* g = sevenGO.Get()) g->SetActive(seven);
    if (auto* g = nothingGO.Get()) g->SetActive(!seven);
}

void ScratcherGame_LuckySevens::ShowSymbols(int k) {
    std::vector<char> shown(sevens.size(), 0);
    // With k = 3 five cells show a seven, with k = 0 two. The first test stops a shorter list from
    // being overrun.
    for (size_t i = 0; i < shown.size() && i < static_cast<size_t>(2 + k); ++i) shown[i] = 1;
    KXUtils::ShuffleT_Fisher(shown);
    for (size_t i = 0; i < sevens.size(); ++i)
        if (auto* s = sevens[i].Get()) s->ShowSeven(shown[i] != 0);
}

std::vector<ScratcherGame_PrizeSlot*> ScratcherGame_LuckySevens::PrizeSlots() const { return LiveSlots(prizes); }

std::optional<std::string> ScratcherGame_LuckySevens::Problem() const {
    // Five is 2 + k at k = 3, the most wins CutToThree leaves.
    if (sevens.size() < 5) return "LUCKY SEVENS has " + std::to_string(sevens.size()) + " cells (at least 5 needed)";
    return PrizeSlotProblem();
}

std::vector<ScratcherCellLabel> ScratcherGame_LuckySevens::SymbolLabels() const {
    std::vector<ScratcherCellLabel> labels;
    for (const auto& ref : sevens)
        if (auto* s = ref.Get()) labels.push_back({PositionOnCard(s->gameObject()), s->showsSeven ? "7" : "."});
    return labels;
}
