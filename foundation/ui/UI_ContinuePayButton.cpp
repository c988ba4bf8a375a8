/*
 * Fills in a pay button's currency picture and price text, skipping whichever element is not
 * assigned.
 */
#include "foundation/ui/UI_ContinuePayButton.h"

#include "foundation/ui/CurrencyHooks.h"

void UI_ContinuePayButton::SetImage(CurrencyType type) {
    if (currencyImage) currencyImage->sprite = CurrencyHooks::GetCurrencySprite(type);
}

void UI_ContinuePayButton::SetText(const std::string& text) {
    if (currencyText) currencyText->text = text;
}
