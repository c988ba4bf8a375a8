/*
 * Shows the number of prizes as winning faces among shuffled dice, each die keeping its result for
 * the labels.
 */
#include "sidegames/ScratcherGame_LuckyDice.h"

#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"

void ScratcherGame_LuckyDice_Item::ShowPrize(bool prize) {
    showsPrize = prize;
    // -1 matches no index, so a winning die hides all its losing faces; it also avoids drawing
    // from an empty range when there are none.
    const int shown = prize || loseGOs.empty() ? -1 : KXRandom::RandBetweenInt(0, static_cast<int>(loseGOs.size()) - 1);
    for (size_t i = 0; i < loseGOs.size(); ++i)
        if (auto* g = loseGOs[i].Get()) g->SetActive(static_cast<int>(i) == shown);
    if (auto* g = winGO.Get()) g->SetActive(prize);
}

void ScratcherGame_LuckyDice::ShowSymbols(int k) {
    std::vector<char> wins(dice.size(), 0);
    // With k = 2 and five dice the flags start as 1, 1, 0, 0, 0; a k above the dice count marks
    // every die.
    for (size_t i = 0; i < wins.size() && i < static_cast<size_t>(k); ++i) wins[i] = 1;
    KXUtils::ShuffleT_Fisher(wins);
    for (size_t i = 0; i < dice.size(); ++i)
        if (auto* d = dice[i].Get()) d->ShowPrize(wins[i] != 0);
}

std::vector<ScratcherGame_PrizeSlot*> ScratcherGame_LuckyDice::PrizeSlots() const { return LiveSlots(prizes); }

std::optional<std::string> ScratcherGame_LuckyDice::Problem() const {
    // Two dice could not show three prizes.
    if (dice.size() < 3) return "THE DICE has " + std::to_string(dice.size()) + " dice (at least 3 needed)";
    return PrizeSlotProblem();
}

std::vector<ScratcherCellLabel> ScratcherGame_LuckyDice::SymbolLabels() const {
    std::vector<ScratcherCellLabel> labels;
    for (const auto& ref : dice)
        if (auto* d = ref.Get()) labels.push_back({PositionOnCard(d->gameObject()), d->showsPrize ? "six" : "die"});
    return labels;
}
