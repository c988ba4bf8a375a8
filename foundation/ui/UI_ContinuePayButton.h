#pragma once
#include <string>

#include "economy/CurrencyType.h"
#include "platform/ui/Graphic.h"

// A continue button priced in one currency.
class UI_ContinuePayButton : public eng::Behaviour {
public:
    eng::Ref<eng::Image> currencyImage;
    eng::Ref<eng::Text> currencyText;

    void SetImage(CurrencyType type);
    void SetText(const std::string& text);
};
