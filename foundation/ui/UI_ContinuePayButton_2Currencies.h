/*
 * Icons and labels are set by separate calls, so a change of currency needs both SetImage and
 * SetText to keep sprite and price in step.
 */
#pragma once
#include <string>

#include "economy/CurrencyType.h"
#include "platform/ui/Graphic.h"

// A continue button priced in two currencies.
class UI_ContinuePayButton_2Currencies : public eng::Behaviour {
public:
    eng::Ref<eng::Image> currencyImage1;
    eng::Ref<eng::Image> currencyImage2;
    eng::Ref<eng::Text> currencyText1;
    eng::Ref<eng::Text> currencyText2;

    void SetImage(CurrencyType type1, CurrencyType type2);
    void SetText(const std::string& text1, const std::string& text2);
};
