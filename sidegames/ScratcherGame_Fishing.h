#pragma once
#include "sidegames/Scratcher_Game_Base.h"

// One prize-or-miss cell of the fishing card.
class ScratcherGame_FishingItem : public eng::Behaviour {
public:
    std::string loseSprite;
    eng::Ref<eng::Image> resultImage;
    eng::Ref<eng::Text> winText;
    eng::Ref<eng::GameObject> winBoxGO;
    std::optional<LootBoxWinDef> winDef;

    void SetWinDef(std::optional<LootBoxWinDef> win);
    void SetWin();
    void SetLose();
    const std::optional<LootBoxWinDef>& GetWinDef() const { return winDef; }
};

// One cell per prize: the wins, padded with misses or cut from the end, shuffled over the cells.
class ScratcherGame_Fishing : public Scratcher_Game_Base {
public:
    std::vector<eng::Ref<ScratcherGame_FishingItem>> fishingItems;
    std::vector<std::optional<LootBoxWinDef>> winDefs;

    std::string GetCardTypeId() const override { return "fishing"; }
    std::string GetTitleText() const override { return "FISHING"; }
    void InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) override;
    std::vector<LootBoxWinDef> GetWinDefs() const override { return NonEmpty(winDefs); }
    std::optional<std::string> Problem() const override;
    std::vector<ScratcherCellLabel> CellLabels() const override;

protected:
    std::vector<WinEffect> WinEffects() const override;
};
