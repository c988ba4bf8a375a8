#pragma once
#include "platform/ui/Graphic.h"

// The bet panel of the high-roller pre-level screen (always bet level 1): price per card in both
// currencies and the win per bingo, and the panel that explains the mode.
class UI_PreLevel_HighRoller_Bet : public eng::Behaviour {
public:
    eng::Ref<eng::Text> textWinAmt;
    eng::Ref<eng::Text> textBetAmt_BingoTokens;
    eng::Ref<eng::Text> textBetAmt_HighRollerTokens;
    eng::Ref<eng::GameObject> panelNormalGameGO;
    eng::Ref<eng::GameObject> panelFullHouseGO;

    void InitFromController();
    void SetBetLevelText();
    void StartChangeBetLevelAnim() { SetBetLevelText(); }
};
