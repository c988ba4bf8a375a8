#pragma once
#include "economy/CurrencyType.h"
#include "platform/ui/Graphic.h"

// The currency counter: shows a balance and, on every change, a rise or fall animation.
class UI_Button_Currency : public eng::Behaviour {
public:
    eng::Ref<eng::Text> currencyText;
    CurrencyType currencyType = CurrencyType::Coins;
    int prevCurrency = 0;

    void Start() override;
    void Update() override;
};
