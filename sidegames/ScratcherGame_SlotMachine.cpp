/*
 * Deals a card of three-reel rows, each holding one drawn win or a miss. InitFromController draws
 * the wins, fits and shuffles them to the row count and hands each row its entry, which makes the
 * row set its reels. Labels and win effects are read later from that stored deal.
 */
#include "sidegames/ScratcherGame_SlotMachine.h"

#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"

namespace {
// With two different symbols the pool has 20 entries, 10 of each, so three equal ones in front are
// sure to have a different one behind them.
constexpr int kPoolRepeats = 10;
}  // namespace

void ScratcherGame_SlotMachineRow::ShowReels(const std::vector<std::string>& symbols) {
    // A reel beyond the end of symbols gets an empty sprite name.
    for (size_t i = 0; i < reelImages.size(); ++i)
        if (auto* reel = reelImages[i].Get()) reel->sprite = i < symbols.size() ? symbols[i] : "";
}

std::vector<std::string> ScratcherGame_SlotMachineRow::Reels() const {
    std::vector<std::string> shown;
    // A reference that doesn't resolve still adds an empty entry, so positions match the reels.
    for (const auto& ref : reelImages) shown.push_back(ref.Get() ? ref.Get()->sprite : "");
    return shown;
}

void ScratcherGame_SlotMachineRow::SetWin() {
    const std::string symbol = typeSprites.empty() ? "" : KXRandom::RandTInList(typeSprites);
    ShowReels({symbol, symbol, symbol});
    Scratcher_PrizeCell::SetWin();
}

void ScratcherGame_SlotMachineRow::SetLose() {
    std::vector<std::string> pool;
    for (int r = 0; r < kPoolRepeats; ++r) pool.insert(pool.end(), typeSprites.begin(), typeSprites.end());
    KXUtils::ShuffleT_Fisher(pool);
    // Entry 2 takes the next entries of the pool until the three differ or the pool runs out.
    for (size_t next = 3; pool.size() >= 3 && pool[0] == pool[1] && pool[1] == pool[2] && next < pool.size(); ++next)
        pool[2] = pool[next];
    // Cuts the pool to the reels' three symbols; an empty pool is padded with empty strings
    // instead.
    pool.resize(3);
    ShowReels(pool);
    if (auto* i = resultImage.Get()) i->sprite = loseSprite;
    if (auto* g = winBoxGO.Get()) g->SetActive(false);
}

void ScratcherGame_SlotMachine::InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) {
    AssignGradientColors(colors);
    // FitToCells returns exactly one entry per row, which keeps winDefs[i] below in range.
    winDefs = FitToCells(DrawWins(table), rows.size());
    winDefPositions.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* row = rows[i].Get();
        if (!row) continue;
        row->SetWinDef(winDefs[i]);
        auto* picture = row->resultImage.Get();
        winDefPositions.push_back(PositionOnCard(picture ? picture->gameObject() : row->gameObject()));
    }
}

std::optional<std::string> ScratcherGame_SlotMachine::Problem() const {
    if (rows.empty()) return GetTitleText() + " has no rows";
    // A missing row is refused because InitFromController adds no position for it, while
    // CellLabels and WinEffects pair entries by index.
    for (const auto& ref : rows)
        if (auto* row = ref.Get(); !row || row->reelImages.size() != 3 || row->typeSprites.empty())
            return GetTitleText() + " has a row without three reels and its symbols";
    return std::nullopt;
}

std::vector<ScratcherCellLabel> ScratcherGame_SlotMachine::CellLabels() const {
    std::vector<ScratcherCellLabel> labels;
    for (size_t i = 0; i < rows.size() && i < winDefPositions.size(); ++i)
        if (auto* row = rows[i].Get()) {
            // Sprites a, a, b without a prize read "a a b = miss".
            std::string reels;
            for (const auto& s : row->Reels()) reels += (reels.empty() ? "" : " ") + s;
            labels.push_back({winDefPositions[i], reels + " = " + (row->winDef ? WinLabel(*row->winDef) : "miss")});
        }
    return labels;
}

std::vector<Scratcher_Game_Base::WinEffect> ScratcherGame_SlotMachine::WinEffects() const {
    std::vector<WinEffect> effects;
    for (size_t i = 0; i < winDefs.size() && i < winDefPositions.size(); ++i)
        if (winDefs[i])
            effects.push_back({{winDefPositions[i].x, winDefPositions[i].y, 0}, winDefs[i]->itemDef.GetColor()});
    return effects;
}
