/*
 * Gives the shared cards tabs their high-roller titles and a saved tab of their own, so this
 * screen and the standard one remember separate choices.
 */
#include "bingo/UI_PreLevel_HighRoller_CardsPlayed.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"

int UI_PreLevel_HighRoller_CardsPlayed::SavedTab() const {
    return GameVars::saveState.menuState.tab_highRollerNumCardsTab;
}

void UI_PreLevel_HighRoller_CardsPlayed::SaveTab(int tab) {
    // Tab 1 stores layout 5 + 1 = 6. A tab outside 0..2 leaves the layout as it was.
    if (IsTitledTab(tab)) GameVars::saveState.bingoSettings.numCardsIndex = kFirstLayoutIndex + tab;
    GameVars::saveState.menuState.tab_highRollerNumCardsTab = tab;
}

const char* UI_PreLevel_HighRoller_CardsPlayed::Title(int tab) const {
    static const char* const kTitles[] = {"Play 16 Cards", "Play 20 Cards", "Play 25 Cards"};
    return kTitles[tab];
}
