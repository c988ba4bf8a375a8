#pragma once
#include "bingo/UI_PreLevel_CardsPlayed.h"

// The cards tabs of the high-roller pre-level screen: 16, 20 or 25 cards (layouts 5, 6, 7).
class UI_PreLevel_HighRoller_CardsPlayed : public UI_PreLevel_CardsPlayed {
public:
    static constexpr int kFirstLayoutIndex = 5;

protected:
    int SavedTab() const override;
    void SaveTab(int tab) override;
    const char* Title(int tab) const override;
};
