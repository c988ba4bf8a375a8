/*
 * Fills the high-roller bet panel with the two prices per card and the win per bingo, read from
 * GameVars at the time of the call, and switches on the panel that explains the mode.
 */
#include "bingo/UI_PreLevel_HighRoller_Bet.h"

#include <string>

#include "bingo/BingoGameplaySettings.h"
#include "foundation/state/GameVars.h"

void UI_PreLevel_HighRoller_Bet::InitFromController() {
    SetBetLevelText();
    // Each panel is tested against its own mode, so in a mode that is neither of the two both are
    // off.
    if (auto* go = panelNormalGameGO.Get())
        go->SetActive(BingoGameplaySettings::IsMode(GameplayMode::HighRoller_Standard));
    if (auto* go = panelFullHouseGO.Get())
        go->SetActive(BingoGameplaySettings::IsMode(GameplayMode::HighRoller_FullHouse));
}

void UI_PreLevel_HighRoller_Bet::SetBetLevelText() {
    if (auto* t = textBetAmt_BingoTokens.Get()) t->text = std::to_string(GameVars::GetCostToPlayPerCard());
    if (auto* t = textBetAmt_HighRollerTokens.Get()) t->text = std::to_string(GameVars::GetHRCostPerPlayOneCard());
    if (auto* t = textWinAmt.Get()) t->text = std::to_string(GameVars::GetWinPerBingo());
}
