#pragma once
#include "sidegames/Scratcher_Game_Base.h"

// One prize-or-miss cell of the mayan gold card: a gold face for a win, a stone face for a miss.
class ScratcherGame_MayanGoldItem : public Scratcher_PrizeCell {
public:
    eng::Ref<eng::GameObject> winGO;
    eng::Ref<eng::GameObject> loseGO;
    void SetWin() override;
    void SetLose() override;
};

// Laid out as fishing, over its items.
class ScratcherGame_MayanGold : public Scratcher_Game_OneCellPerPrize<ScratcherGame_MayanGoldItem> {
public:
    std::vector<eng::Ref<ScratcherGame_MayanGoldItem>> items;

    std::string GetCardTypeId() const override { return "mayangold"; }
    std::string GetTitleText() const override { return "MAYAN GOLD"; }

protected:
    const std::vector<eng::Ref<ScratcherGame_MayanGoldItem>>& Cells() const override { return items; }
    std::string MissLabel() const override { return "stone"; }
};
