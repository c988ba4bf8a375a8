#pragma once
#include "bingo/UI_PreLevel_HighRoller_Bet.h"
#include "bingo/UI_PreLevel_HighRoller_CardsPlayed.h"
#include "foundation/ui/UI_ContinuePayButton_2Currencies.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"

// The high-roller pre-level screen ("scene_prelevel_highrollers"): 16, 20 or 25 cards at bet level 1,
// paid in bingo tokens and high-roller tokens together in one server call. No power-ups.
class UI_PreLevel_HighRoller : public UI_Screen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<UI_PreLevel_HighRoller_Bet> betArea;
    eng::Ref<UI_PreLevel_HighRoller_CardsPlayed> cardsPlayed;
    eng::Ref<UI_ContinuePayButton_2Currencies> payButton;
    bool canPressContinue = true;

    void Start() override;
    void StartPostPlayfab();
    void ContinuePressed();
    void Update() override;

private:
    void SetContinueClickable(bool clickable);
};
