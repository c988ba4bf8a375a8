#pragma once
#include "sidegames/Scratcher_Game_Base.h"

// One prize-or-miss cell of the fishing card.
class ScratcherGame_FishingItem : public Scratcher_PrizeCell {
public:
    std::string loseSprite;
    void SetLose() override;
};

// One cell per prize: a fish for a win, an old boot for a miss.
class ScratcherGame_Fishing : public Scratcher_Game_OneCellPerPrize<ScratcherGame_FishingItem> {
public:
    std::vector<eng::Ref<ScratcherGame_FishingItem>> fishingItems;

    std::string GetCardTypeId() const override { return "fishing"; }
    std::string GetTitleText() const override { return "FISHING"; }

protected:
    const std::vector<eng::Ref<ScratcherGame_FishingItem>>& Cells() const override { return fishingItems; }
    std::string MissLabel() const override { return "miss"; }
};
