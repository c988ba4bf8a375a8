#include "sidegames/ScratcherGame_MayanGold.h"

#include "platform/engine/Log.h"

void ScratcherGame_MayanGoldItem::SetWinDef(std::optional<LootBoxWinDef> win) {
    winDef = std::move(win);
    if (winDef) SetWin();
    else SetLose();
}

void ScratcherGame_MayanGoldItem::SetWin() {
    if (winDef && winDef->itemDef.IsCurrency()) {
        if (auto* i = resultImage.Get()) {
            i->SetEnabled(true);
            i->sprite = Scratcher_Game_Base::CurrencySprite(*winDef);
        }
        if (auto* g = winGO.Get()) g->SetActive(true);
        if (auto* g = loseGO.Get()) g->SetActive(false);
        if (auto* t = winText.Get()) t->text = std::to_string(winDef->winAmount);
    } else {
        eng::Log::Error("windef isn't currency'");
    }
    if (auto* g = winBoxGO.Get()) g->SetActive(true);
}

void ScratcherGame_MayanGoldItem::SetLose() {
    if (auto* i = resultImage.Get()) i->SetEnabled(false);
    if (auto* g = winGO.Get()) g->SetActive(false);
    if (auto* g = loseGO.Get()) g->SetActive(true);
    if (auto* g = winBoxGO.Get()) g->SetActive(false);
}

void ScratcherGame_MayanGold::InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) {
    AssignGradientColors(colors);
    winDefs = FitToCells(DrawWins(table), items.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (auto* cell = items[i].Get()) cell->SetWinDef(winDefs[i]);
}

std::optional<std::string> ScratcherGame_MayanGold::Problem() const {
    if (items.empty()) return "MAYAN GOLD has no cells";
    return std::nullopt;
}

std::vector<ScratcherCellLabel> ScratcherGame_MayanGold::CellLabels() const {
    std::vector<ScratcherCellLabel> labels;
    for (const auto& ref : items)
        if (auto* cell = ref.Get())
            labels.push_back({PositionOnCard(cell->gameObject()), cell->winDef ? WinLabel(*cell->winDef) : "stone"});
    return labels;
}

std::vector<Scratcher_Game_Base::WinEffect> ScratcherGame_MayanGold::WinEffects() const {
    std::vector<WinEffect> effects;
    for (const auto& ref : items)
        if (auto* cell = ref.Get(); cell && cell->winDef) {
            const eng::Vector2 p = PositionOnCard(cell->gameObject());
            effects.push_back({{p.x, p.y, 0}, cell->winDef->itemDef.GetColor()});
        }
    return effects;
}
