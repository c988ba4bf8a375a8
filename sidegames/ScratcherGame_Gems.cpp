/*
 * Tells the number of wins by the mix of nine shuffled gems: GemTypes picks the mix, ShowSymbols
 * spreads it over the cells, and SymbolLabels reads back the type each cell kept.
 */
#include "sidegames/ScratcherGame_Gems.h"

#include "foundation/core/KXUtils.h"

void ScratcherGame_Gems_Item::ShowGem(int typeIndex) {
    shownType = typeIndex;
    for (size_t j = 0; j < typesGO.size(); ++j)
        if (auto* g = typesGO[j].Get()) g->SetActive(static_cast<int>(j) == typeIndex);
}

// For k = 2, t is 1, giving five of type 1, two of type 2 and two of type 0. k must not exceed 3:
// k = 4 would ask for type 3, which Problem does not require the cells to have.
std::vector<int> ScratcherGame_Gems::GemTypes(int k) {
    if (k <= 0) return {0, 0, 0, 1, 1, 1, 2, 2, 2};
    const int t = k - 1;
    std::vector<int> types(5, t);
    types.insert(types.end(), 2, (t + 1) % 3);
    types.insert(types.end(), 2, (t + 2) % 3);
    return types;
}

void ScratcherGame_Gems::ShowSymbols(int k) {
    std::vector<int> types = GemTypes(k);
    KXUtils::ShuffleT_Fisher(types);
    for (size_t i = 0; i < gems.size() && i < types.size(); ++i)
        if (auto* g = gems[i].Get()) g->ShowGem(types[i]);
}

std::vector<ScratcherGame_PrizeSlot*> ScratcherGame_Gems::PrizeSlots() const { return LiveSlots(prizes); }

std::optional<std::string> ScratcherGame_Gems::Problem() const {
    if (gems.size() != static_cast<size_t>(kCells))
        return "GEMS has " + std::to_string(gems.size()) + " gem cells (9 needed)";
    // GemTypes hands out types 0 to 2, so a cell with fewer objects could end up showing no gem.
    for (const auto& g : gems)
        if (!g.Get() || g.Get()->typesGO.size() < 3)
            return std::string("GEMS has a cell with fewer than three gem types");
    return PrizeSlotProblem();
}

std::vector<ScratcherCellLabel> ScratcherGame_Gems::SymbolLabels() const {
    static const char* const kNames[] = {"ruby", "emerald", "sapphire"};
    std::vector<ScratcherCellLabel> labels;
    for (const auto& ref : gems)
        if (auto* g = ref.Get())
            labels.push_back({PositionOnCard(g->gameObject()),
                              g->shownType >= 0 && g->shownType < 3 ? kNames[g->shownType] : "gem"});
    return labels;
}
