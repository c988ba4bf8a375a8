#include "sidegames/ScratcherGame_Fishing.h"

#include "platform/engine/Log.h"

void ScratcherGame_FishingItem::SetWinDef(std::optional<LootBoxWinDef> win) {
    winDef = std::move(win);
    if (winDef) SetWin();
    else SetLose();
}

void ScratcherGame_FishingItem::SetWin() {
    if (winDef && winDef->itemDef.IsCurrency()) {
        if (auto* i = resultImage.Get()) i->sprite = Scratcher_Game_Base::CurrencySprite(*winDef);
        if (auto* t = winText.Get()) t->text = std::to_string(winDef->winAmount);
    } else {
        eng::Log::Error("windef isn't currency'");
    }
    if (auto* g = winBoxGO.Get()) g->SetActive(true);
}

void ScratcherGame_FishingItem::SetLose() {
    if (auto* i = resultImage.Get()) i->sprite = loseSprite;
    if (auto* g = winBoxGO.Get()) g->SetActive(false);
}

void ScratcherGame_Fishing::InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) {
    AssignGradientColors(colors);
    winDefs = FitToCells(DrawWins(table), fishingItems.size());
    for (size_t i = 0; i < fishingItems.size(); ++i)
        if (auto* cell = fishingItems[i].Get()) cell->SetWinDef(winDefs[i]);
}

std::optional<std::string> ScratcherGame_Fishing::Problem() const {
    if (fishingItems.empty()) return "FISHING has no cells";
    return std::nullopt;
}

std::vector<ScratcherCellLabel> ScratcherGame_Fishing::CellLabels() const {
    std::vector<ScratcherCellLabel> labels;
    for (const auto& ref : fishingItems)
        if (auto* cell = ref.Get())
            labels.push_back({PositionOnCard(cell->gameObject()), cell->winDef ? WinLabel(*cell->winDef) : "miss"});
    return labels;
}

std::vector<Scratcher_Game_Base::WinEffect> ScratcherGame_Fishing::WinEffects() const {
    std::vector<WinEffect> effects;
    for (const auto& ref : fishingItems)
        if (auto* cell = ref.Get(); cell && cell->winDef) {
            const eng::Vector2 p = PositionOnCard(cell->gameObject());
            effects.push_back({{p.x, p.y, 0}, cell->winDef->itemDef.GetColor()});
        }
    return effects;
}
