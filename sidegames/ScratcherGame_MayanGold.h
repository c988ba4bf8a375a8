#pragma once
#include "sidegames/Scratcher_Game_Base.h"

// One prize-or-miss cell of the mayan gold card: a gold face for a win, a stone face for a miss.
class ScratcherGame_MayanGoldItem : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> winGO;
    eng::Ref<eng::GameObject> loseGO;
    eng::Ref<eng::Image> resultImage;
    eng::Ref<eng::Text> winText;
    eng::Ref<eng::GameObject> winBoxGO;
    std::optional<LootBoxWinDef> winDef;

    void SetWinDef(std::optional<LootBoxWinDef> win);
    void SetWin();
    void SetLose();
    const std::optional<LootBoxWinDef>& GetWinDef() const { return winDef; }
};

// Laid out as fishing, over its items.
class ScratcherGame_MayanGold : public Scratcher_Game_Base {
public:
    std::vector<eng::Ref<ScratcherGame_MayanGoldItem>> items;
    std::vector<std::optional<LootBoxWinDef>> winDefs;

    std::string GetCardTypeId() const override { return "mayangold"; }
    std::string GetTitleText() const override { return "MAYAN GOLD"; }
    void InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) override;
    std::vector<LootBoxWinDef> GetWinDefs() const override { return NonEmpty(winDefs); }
    std::optional<std::string> Problem() const override;
    std::vector<ScratcherCellLabel> CellLabels() const override;

protected:
    std::vector<WinEffect> WinEffects() const override;
};
