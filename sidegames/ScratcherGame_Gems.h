#pragma once
#include "sidegames/Scratcher_Game_Base.h"

// A gem cell: shows one of its gem types.
class ScratcherGame_Gems_Item : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> typesGO;
    int shownType = -1;
    void ShowGem(int typeIndex);
};

class ScratcherGame_Gems_Prize : public ScratcherGame_PrizeSlot {};

// Nine gems tell how many prizes the card holds: three of each type for none, else five of one type.
class ScratcherGame_Gems : public Scratcher_Game_ThreePrizes {
public:
    static constexpr int kCells = 9;
    std::vector<eng::Ref<ScratcherGame_Gems_Item>> gems;
    std::vector<eng::Ref<ScratcherGame_Gems_Prize>> prizes;

    std::string GetCardTypeId() const override { return "gems"; }
    std::string GetTitleText() const override { return "GEMS"; }
    std::optional<std::string> Problem() const override;
    // The nine gem types for k wins, before the shuffle.
    static std::vector<int> GemTypes(int k);

protected:
    std::vector<ScratcherGame_PrizeSlot*> PrizeSlots() const override;
    void ShowSymbols(int k) override;
    std::vector<ScratcherCellLabel> SymbolLabels() const override;
};
