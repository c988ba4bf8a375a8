#pragma once
#include <vector>

#include "economy/LootBoxTypeDef.h"
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"

class UI_GenericSetup;
class UI_Screen_Base;

// The scratch-card panel: the player's standard and premium card counts, the standard pack sold
// for fun-fair tokens through the backend and the premium pack sold through the store, a jackpot
// teaser, and the buttons that open the scratch-card screen on a card kind.
class Inventory_Scratchcard : public UI_ScrollerBase {
public:
    static constexpr const char* kStandardPackID = "shopitem.standardscratchcards.pack.1";
    static constexpr const char* kPremiumPackID = "shopitem.premiumscratchcards.pack.1";
    static constexpr float kErrorPopupSeconds = 3;
    static constexpr float kTeaserSeconds = 2;

    eng::Ref<Buttoner> buttonerOpen;
    eng::Ref<eng::GameObject> buyOverlayGO;
    eng::Ref<Buttoner> buttonerBuy;
    eng::Ref<eng::Text> amountText;
    eng::Ref<eng::Text> buyXMoreText;
    eng::Ref<eng::Text> forYText;
    eng::Ref<eng::GameObject> premiumPanelGO;
    eng::Ref<Buttoner> buttonerOpenPremium;
    eng::Ref<Buttoner> buttonerBuyPremium;
    eng::Ref<eng::Text> buyPremiumCostText;
    eng::Ref<eng::Text> premiumAmountText;
    eng::Ref<eng::Text> premiumInfoText;
    std::vector<DefRef<LootBoxTypeDef>> premiumLootBoxes;
    eng::Ref<UI_Screen_Base> controller;
    eng::Ref<UI_GenericSetup> genericUI;
    bool isInScratchcardScreen = false;
    unsigned int cost_standard = 0;
    int amt_standard = 0;
    int amt_premium = 0;

    void InitFromController(UI_Screen_Base* controller, UI_GenericSetup* genericUI, int numStandard, int numPremium,
                            bool isInScratchcardScreen);
    void GetStandardItemCostEtc();
    void SetPremiumCostText();
    eng::Routine UpdateJackpotTextCR();
    void BuyPressed();
    void BuyPremiumPressed();
    eng::Routine DoBuyPremiumCR();
    void OpenPressed();
    void OpenPremiumPressed();
    static void AddToStat(int count);
    static void AddToPremiumStat(int count);

private:
    static eng::Routine GetPremiumCostTextCR(eng::Ref<Inventory_Scratchcard> panel);
    void Open(bool premium);
};
