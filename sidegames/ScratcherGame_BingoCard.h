#pragma once
#include "sidegames/Scratcher_Game_Base.h"

// One number of the bingo card, with a prize marker when it holds a win.
class ScratcherGame_BingoCardNumber : public eng::Behaviour {
public:
    eng::Ref<eng::Text> numberText;
    eng::Ref<eng::GameObject> winItemGO;
    eng::Ref<eng::Image> winItemImage;
    eng::Ref<eng::Text> winItemText;
};

// A 5 x 5 card of numbers drawn from 0 to 74; every number with a prize marker is a win. The numbers
// are decoration: there are no lines or patterns.
class ScratcherGame_BingoCard : public Scratcher_Game_Base {
public:
    static constexpr int kNumbers = 75;
    static constexpr int kCells = 25;
    struct CardNumberInfo {
        int numberIndex = 0;
        int cardIndex = 0;
        std::optional<LootBoxWinDef> winDef;
        bool hasWin = false;
    };
    std::vector<eng::Ref<ScratcherGame_BingoCardNumber>> numbers;
    std::vector<CardNumberInfo> cardNumbers;

    std::string GetCardTypeId() const override { return "bingo"; }
    std::string GetTitleText() const override { return "BINGO"; }
    void InitFromController(const LootBoxTypeDef& table, const std::vector<eng::Color>& colors) override;
    std::vector<LootBoxWinDef> GetWinDefs() const override;
    std::optional<std::string> Problem() const override;
    std::vector<ScratcherCellLabel> CellLabels() const override;

protected:
    std::vector<WinEffect> WinEffects() const override;

private:
    static void ShowNumber(ScratcherGame_BingoCardNumber& cell, const CardNumberInfo& info);
};
