/*
 * Shows the picture, title and appear animation of the chosen cards tab and saves the choice. A
 * tab press and the first selection both go through TabClicked, which ends in the virtual SaveTab,
 * so a subclass can change what is stored and which titles are used without touching the display
 * code.
 */
#include "bingo/UI_PreLevel_CardsPlayed.h"

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/TabButtoner.h"

void UI_PreLevel_CardsPlayed::InitFromController() {
    eng::Ref<UI_PreLevel_CardsPlayed> self(this);
    TabButtoner::SetGroupClickedCallback(kTabGroup, [self](TabButtoner* tab) {
        if (auto* s = self.Get()) s->TabClicked(tab);
    });
    // The callback must be set before this call, because selecting the saved tab already runs
    // TabClicked.
    TabButtoner::InitGroupAndSetTab(kTabGroup, SavedTab());
}

void UI_PreLevel_CardsPlayed::TabClicked(TabButtoner* tab) {
    if (!tab) return;
    const int index = tab->inGroupIndex;
    for (size_t i = 0; i < cardsGraphicGOs.size(); ++i) {
        auto* go = cardsGraphicGOs[i].Get();
        if (!go) continue;
        const bool shown = static_cast<int>(i) == index;
        go->SetActive(shown);
        // The list of animers may be shorter than the list of pictures; a picture without one just
        // appears.
        if (shown && i < cardGraphicAppearAnimers.size())
            if (auto* appear = cardGraphicAppearAnimers[i].Get()) appear->PlayAnimer();
    }
    // Title indexes an array of three without a test of its own, so other tabs keep the previous
    // title.
    if (IsTitledTab(index))
        if (auto* t = titleText.Get()) t->text = Title(index);
    SaveTab(index);
}

int UI_PreLevel_CardsPlayed::SavedTab() const { return GameVars::saveState.menuState.tab_numCardsTab; }

void UI_PreLevel_CardsPlayed::SaveTab(int tab) {
    GameVars::saveState.bingoSettings.numCardsIndex = tab;
    GameVars::saveState.menuState.tab_numCardsTab = tab;
}

const char* UI_PreLevel_CardsPlayed::Title(int tab) const {
    static const char* const kTitles[] = {"Play One Card", "Play Two Cards", "Play Four Cards"};
    return kTitles[tab];
}
