#pragma once
#include "sidegames/Scratcher_Game_Base.h"

// A die: a winning face, or one of its losing faces.
class ScratcherGame_LuckyDice_Item : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> loseGOs;
    eng::Ref<eng::GameObject> winGO;
    bool showsPrize = false;
    void ShowPrize(bool prize);
};

class ScratcherGame_LuckyDice_Prize : public ScratcherGame_PrizeSlot {};

// As many dice show the winning face as the card holds prizes.
class ScratcherGame_LuckyDice : public Scratcher_Game_ThreePrizes {
public:
    std::vector<eng::Ref<ScratcherGame_LuckyDice_Item>> dice;
    std::vector<eng::Ref<ScratcherGame_LuckyDice_Prize>> prizes;

    std::string GetCardTypeId() const override { return "the_dice"; }
    std::string GetTitleText() const override { return "THE DICE"; }
    std::optional<std::string> Problem() const override;

protected:
    std::vector<ScratcherGame_PrizeSlot*> PrizeSlots() const override;
    void ShowSymbols(int k) override;
    std::vector<ScratcherCellLabel> SymbolLabels() const override;
};
