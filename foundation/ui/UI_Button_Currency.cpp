/*
 * Polls one currency each frame and, when the balance differs from the last one seen, updates the
 * text and spawns a change popup. Start records the opening balance, so it is shown without a
 * popup.
 */
#include "foundation/ui/UI_Button_Currency.h"

#include "foundation/core/PrefabDB.h"
#include "foundation/ui/CurrencyHooks.h"
#include "foundation/ui/UI_CurrencyButtonChangePopup.h"

void UI_Button_Currency::Start() {
    prevCurrency = CurrencyHooks::GetCurrency(currencyType);
    if (currencyText) currencyText->text = std::to_string(prevCurrency);
}

void UI_Button_Currency::Update() {
    const int balance = CurrencyHooks::GetCurrency(currencyType);
    if (balance == prevCurrency) return;
    if (currencyText) currencyText->text = std::to_string(balance);
    if (PrefabDB* db = PrefabDB::Get())
        if (eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(db->currencyChangeButtonPopup)))
            if (auto* popup = go->GetComponent<UI_CurrencyButtonChangePopup>())
                popup->InitFromController(this, prevCurrency < balance, currencyType);
    // Stored last, as the popup's direction needs the old balance.
    prevCurrency = balance;
}
