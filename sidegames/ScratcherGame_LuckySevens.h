/*
 * Declares a card whose cells show sevens beside its prize slots; the base class deals the prizes
 * and calls the overrides here for the field and the slots.
 */
#pragma once
#include "sidegames/Scratcher_Game_Base.h"

// A cell that shows a seven or nothing.
class ScratcherGame_LuckySevens_Item : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> nothingGO;
    eng::Ref<eng::GameObject> sevenGO;
    // Set by ShowSeven along with the two faces and read back by SymbolLabels.
    bool showsSeven = false;
    void ShowSeven(bool seven);
};

// Adds no members; LiveSlots turns references to it into base pointers.
class ScratcherGame_LuckySevens_Prize : public ScratcherGame_PrizeSlot {};

// Two sevens and one more per prize the card holds.
class ScratcherGame_LuckySevens : public Scratcher_Game_ThreePrizes {
public:
    std::vector<eng::Ref<ScratcherGame_LuckySevens_Item>> sevens;
    std::vector<eng::Ref<ScratcherGame_LuckySevens_Prize>> prizes;

    std::string GetCardTypeId() const override { return "lucky_sevens"; }
    std::string GetTitleText() const override { return "LUCKY SEVENS"; }
    std::optional<std::string> Problem() const override;

protected:
    std::vector<ScratcherGame_PrizeSlot*> PrizeSlots() const override;
    void ShowSymbols(int k) override;
    std::vector<ScratcherCellLabel> SymbolLabels() const override;
};
