#pragma once
#include <vector>

#include "bingo/UI_PreLevel_BetLevelBox.h"
#include "bingo/UI_Prelevel_InfoLine.h"
#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"

// The bet panel of the standard pre-level screen: cost per card, win per bingo, the prize lines
// and the bet level box. Texts follow the bet level every frame.
class UI_PreLevel_Bet : public eng::Behaviour {
public:
    eng::Ref<eng::Text> textWinAmt;
    eng::Ref<eng::Text> textBetAmt_BingoTokens;
    eng::Ref<Buttoner> buttonInfo;
    eng::Ref<eng::GameObject> infoPanelGO;
    std::vector<eng::Ref<UI_Prelevel_InfoLine>> infoLines;
    eng::Ref<UI_PreLevel_BetLevelBox> betLevelBox;
    int prev_betAmt_BingoTokens = -99999;
    int prev_winAmt_BingoTokens = -99999;

    void InitFromController();
    void SetBetLevelText();
    void SetInfo();
    // Shows or hides the prize lines.
    void InfoPressed();
    void Update() override;
};
