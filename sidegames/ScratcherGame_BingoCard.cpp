/*
 * Deals a card of 25 numbers and attaches the drawn wins to some of them. The deal fills
 * cardNumbers, whose index is also the cell index, and the win list, the labels and the win
 * effects all read it. It must therefore keep its order until the next deal.
 */
#include "sidegames/ScratcherGame_BingoCard.h"

#include "foundation/core/KXUtils.h"

void ScratcherGame_BingoCard::InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) {
    AssignGradientColors(colors);
    const std::vector<LootBoxWinDef> wins = DrawWins(table);
    // Refilling all 75 records also clears the wins of an earlier deal.
    cardNumbers.assign(kNumbers, {});
    for (int i = 0; i < kNumbers; ++i) cardNumbers[static_cast<size_t>(i)].numberIndex = i;
    // Wins go to the front records below, so without this shuffle the card would show just the
    // numbers 0 to 24.
    KXUtils::ShuffleT_Fisher(cardNumbers);
    for (size_t k = 0; k < wins.size() && k < cardNumbers.size(); ++k) {
        cardNumbers[k].winDef = wins[k];
        cardNumbers[k].hasWin = true;
    }
    // The winning records stand in front; shuffling the first 25 spreads them over the cells, and
    // wins beyond the 25th stay off the card.
    KXUtils::ShuffleT_Fisher(cardNumbers, kCells);
    for (size_t i = 0; i < numbers.size() && i < static_cast<size_t>(kCells); ++i) {
        cardNumbers[i].cardIndex = static_cast<int>(i);
        if (auto* cell = numbers[i].Get()) ShowNumber(*cell, cardNumbers[i]);
    }
}

void ScratcherGame_BingoCard::ShowNumber(ScratcherGame_BingoCardNumber& cell, const CardNumberInfo& info) {
    if (auto* t = cell.numberText.Get()) t->text = std::to_string(info.numberIndex);
    auto* marker = cell.winItemGO.Get();
    // The marker goes off first, so a cell that held a win in an earlier deal shows none now.
    if (marker) marker->SetActive(false);
    if (!info.hasWin || !info.winDef) return;
    if (marker) marker->SetActive(true);
    if (auto* i = cell.winItemImage.Get()) i->sprite = CurrencySprite(*info.winDef);
    if (auto* t = cell.winItemText.Get()) t->text = std::to_string(info.winDef->winAmount);
}

std::vector<LootBoxWinDef> ScratcherGame_BingoCard::GetWinDefs() const {
    std::vector<LootBoxWinDef> wins;
    // Reads the records, not the cells, so a win counts even where its cell reference is null.
    // Stopping at 25 matches the deal: of 27 drawn wins, 25 are returned.
    for (size_t i = 0; i < cardNumbers.size() && i < static_cast<size_t>(kCells); ++i)
        if (cardNumbers[i].hasWin && cardNumbers[i].winDef) wins.push_back(*cardNumbers[i].winDef);
    return wins;
}

std::optional<std::string> ScratcherGame_BingoCard::Problem() const {
    // With 24 cells, a win on record 24 would count without being shown.
    if (numbers.size() != static_cast<size_t>(kCells))
        return "BINGO has " + std::to_string(numbers.size()) + " number cells (25 needed)";
    return std::nullopt;
}

std::vector<ScratcherCellLabel> ScratcherGame_BingoCard::CellLabels() const {
    std::vector<ScratcherCellLabel> labels;
    // Before the first deal cardNumbers is empty, which gives no labels.
    for (size_t i = 0; i < numbers.size() && i < cardNumbers.size(); ++i)
        if (auto* cell = numbers[i].Get()) {
            const auto& info = cardNumbers[i];
            std::string label = std::to_string(info.numberIndex);
            if (info.hasWin && info.winDef) label += ":" + WinLabel(*info.winDef);
            labels.push_back({PositionOnCard(cell->gameObject()), label});
        }
    return labels;
}

std::vector<Scratcher_Game_Base::WinEffect> ScratcherGame_BingoCard::WinEffects() const {
    std::vector<WinEffect> effects;
    for (size_t i = 0; i < numbers.size() && i < cardNumbers.size(); ++i)
        if (auto* cell = numbers[i].Get(); cell && cardNumbers[i].hasWin && cardNumbers[i].winDef) {
            const eng::Vector2 p = PositionOnCard(cell->gameObject());
            effects.push_back({{p.x, p.y, 0}, cardNumbers[i].winDef->itemDef.GetColor()});
        }
    return effects;
}
