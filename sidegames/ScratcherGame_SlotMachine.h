#pragma once
#include "sidegames/Scratcher_Game_Base.h"

// One row of three reels: three equal symbols for a win, never three equal ones for a miss.
class ScratcherGame_SlotMachineRow : public Scratcher_PrizeCell {
public:
    std::vector<std::string> typeSprites;
    std::string loseSprite;
    std::vector<eng::Ref<eng::Image>> reelImages;

    void SetWin() override;
    void SetLose() override;
    // The three reels' symbols as shown.
    std::vector<std::string> Reels() const;

private:
    void ShowReels(const std::vector<std::string>& symbols);
};

// The seasonal card's rows: the same rules, with their own symbols.
class ScratcherGame_XmasSlotMachineRow : public ScratcherGame_SlotMachineRow {};

// One row per prize, laid out as fishing; the win effects go to the rows' result pictures.
class ScratcherGame_SlotMachine : public Scratcher_Game_Base {
public:
    std::vector<eng::Ref<ScratcherGame_SlotMachineRow>> rows;
    std::vector<std::optional<LootBoxWinDef>> winDefs;
    std::vector<eng::Vector2> winDefPositions;

    std::string GetCardTypeId() const override { return "slots"; }
    std::string GetTitleText() const override { return "SLOTS"; }
    void InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) override;
    std::vector<LootBoxWinDef> GetWinDefs() const override { return NonEmpty(winDefs); }
    std::optional<std::string> Problem() const override;
    std::vector<ScratcherCellLabel> CellLabels() const override;

protected:
    std::vector<WinEffect> WinEffects() const override;
};

class ScratcherGame_XmasSlotMachine : public ScratcherGame_SlotMachine {
public:
    std::string GetCardTypeId() const override { return "xmasslots"; }
    std::string GetTitleText() const override { return "XMAS SLOTS"; }
};
