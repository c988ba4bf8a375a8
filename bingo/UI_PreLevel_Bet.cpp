/*
 * Keeps the bet panel's cost, win and prize lines in step with the game variables by polling them
 * in Update, and opens or closes the prize lines from the info button.
 */
#include "bingo/UI_PreLevel_Bet.h"

#include <string>

#include "foundation/state/GameVars.h"

void UI_PreLevel_Bet::InitFromController() {
    SetBetLevelText();
    SetInfo();
    if (auto* go = infoPanelGO.Get()) go->SetActive(false);
    eng::Ref<UI_PreLevel_Bet> self(this);
    if (auto* b = buttonInfo.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->InfoPressed();
        };
    if (auto* box = betLevelBox.Get()) box->InitFromController();
}

// Compares with the values last shown and touches a text only on a change. The starting -99999
// differs from a real amount, so the first call fills both texts.
void UI_PreLevel_Bet::SetBetLevelText() {
    const int cost = GameVars::GetCostToPlayPerCard();
    if (cost != prev_betAmt_BingoTokens) {
        prev_betAmt_BingoTokens = cost;
        if (auto* t = textBetAmt_BingoTokens.Get()) t->text = std::to_string(cost);
    }
    const int win = GameVars::GetWinPerBingo();
    if (win != prev_winAmt_BingoTokens) {
        prev_winAmt_BingoTokens = win;
        if (auto* t = textWinAmt.Get()) t->text = std::to_string(win);
    }
}

void UI_PreLevel_Bet::SetInfo() {
    // A line's position in the list is the index it is given, so reordering infoLines changes what
    // the lines show. An empty entry is skipped without shifting the later ones.
    for (size_t i = 0; i < infoLines.size(); ++i)
        if (auto* line = infoLines[i].Get()) line->InitFromController(static_cast<int>(i));
}

void UI_PreLevel_Bet::InfoPressed() {
    if (auto* go = infoPanelGO.Get()) go->SetActive(!go->activeSelf());
}

void UI_PreLevel_Bet::Update() {
    SetBetLevelText();
    SetInfo();
}
