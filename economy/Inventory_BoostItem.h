/*
 * Declares the booster panel's linked widgets, its price and time getters and the state that
 * guards buying and redrawing. InitFromController supplies the booster before Update, SetStuff or
 * a press can have any effect.
 */
#pragma once
#include <functional>
#include <vector>

#include "economy/BoostDef.h"
#include "economy/BoosterType.h"
#include "economy/CurrencyType.h"
#include "foundation/anim/UI_ScrollerBase.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/ui/Buttoner.h"
#include "platform/ui/Graphic.h"

// The booster panel: one booster, bought for a time with coins (option A) or power-up tokens (B).
class Inventory_BoostItem : public UI_ScrollerBase {
public:
    // The purchase overlay's tab for each option when its balance is short.
    static constexpr int kTabWhenShortA = 1;
    static constexpr int kTabWhenShortB = 2;

    DefRef<AudioPlayerDef> soundBuyStandard;
    DefRef<AudioPlayerDef> soundBuyPremium;
    DefRef<AudioPlayerDef> soundBuyNotAvailable;
    eng::Ref<eng::RawImage> rawImage;
    eng::Ref<Buttoner> buttonerBuyA;
    eng::Ref<Buttoner> buttonerBuyB;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::Text> textTimeRemaining;
    eng::Ref<eng::Text> priceTextA;
    eng::Ref<eng::Text> priceTextB;
    eng::Ref<eng::Text> amtTextA;
    eng::Ref<eng::Text> amtTextB;
    std::vector<eng::Ref<eng::GameObject>> activeMarkers;
    // Not owned: it points at a definition found through BoostsDB, and stays null when no booster
    // of the type exists.
    const BoostDef* def = nullptr;
    int index = 0;
    // False from the moment a spend is sent until its reply arrives.
    bool canPressBuyButtons = true;
    // Receives kTabWhenShortA or kTabWhenShortB when the balance is short; may be empty.
    std::function<void(int)> buyFailAction;

    void Awake() override { def = nullptr; }
    void Update() override;
    void InitFromController(int index, BoosterType type, std::function<void(int)> buyFailAction);
    void SetStuff();
    void ButtonPressedA();
    void ButtonPressedB();
    // Starts or extends the booster by the seconds.
    void Buy(float seconds);
    static int GetPriceA();
    static int GetPriceB();
    static int GetTimeMinutesA();
    static int GetTimeMinutesB();
    // Settings hold minutes while boosters run on seconds: 30 minutes become 1800.
    static float GetTimeSecondsA() { return static_cast<float>(GetTimeMinutesA()) * 60.0f; }
    static float GetTimeSecondsB() { return static_cast<float>(GetTimeMinutesB()) * 60.0f; }

private:
    void Press(CurrencyType currency, int price, float seconds, bool optionA);
    bool shownActive_ = false;
    // While false, shownActive_ says nothing about the screen and the next SetStuff applies the
    // state in full.
    bool shownActiveKnown_ = false;
};
