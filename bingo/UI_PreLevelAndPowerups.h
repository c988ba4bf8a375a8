#pragma once
#include <string>

#include "bingo/GameplayMode.h"
#include "bingo/UI_PowerupsPopup.h"
#include "bingo/UI_PreLevel_Bet.h"
#include "bingo/UI_PreLevel_CardsPlayed.h"
#include "foundation/ui/UI_ContinuePayButton.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"

// The standard pre-level screen ("scene_prelevel_and_powerups"): cards and bet, the entry paid in
// bingo tokens on the server, then the power-up popup where the mode allows it, then the game.
class UI_PreLevelAndPowerups : public UI_Screen_Base {
public:
    eng::Ref<eng::GameObject> preLevelGO;
    eng::Ref<eng::GameObject> powerupsGO;
    eng::Ref<UI_PowerupsPopup> powerupsPopup;
    // The feature id that gates power-ups.
    std::string powerupsUnlockDef;
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<UI_PreLevel_CardsPlayed> cardsPlayed;
    eng::Ref<UI_PreLevel_Bet> bet;
    GameplayMode TEST_gameplayMode = GameplayMode::IslandQuest;
    bool canPressContinue = true;
    eng::Ref<UI_ContinuePayButton> payButton;
    int prevTotalCostToPlay = -999999;

    void Start() override;
    void StartPostPlayfab();
    void ContinuePressed();
    bool ArePowerupsUnlocked() const;
    // Opens the purchase overlay on the tab (0 bingo tokens, 1 coins, 2 power-up tokens).
    void BuyFailAction(int tab);
    void Update() override;

    static void OpenPurchaseOverlay(UI_Screen_Base* owner, int tab);
};
