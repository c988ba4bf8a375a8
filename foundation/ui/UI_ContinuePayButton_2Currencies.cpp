/*
 * Fills the button's two price slots, the first argument into icon or label 1 and the second into
 * 2; references left unassigned are skipped one by one.
 */
#include "foundation/ui/UI_ContinuePayButton_2Currencies.h"

#include "foundation/ui/CurrencyHooks.h"

void UI_ContinuePayButton_2Currencies::SetImage(CurrencyType type1, CurrencyType type2) {
    if (currencyImage1) currencyImage1->sprite = CurrencyHooks::GetCurrencySprite(type1);
    if (currencyImage2) currencyImage2->sprite = CurrencyHooks::GetCurrencySprite(type2);
}

void UI_ContinuePayButton_2Currencies::SetText(const std::string& text1, const std::string& text2) {
    if (currencyText1) currencyText1->text = text1;
    if (currencyText2) currencyText2->text = text2;
}
