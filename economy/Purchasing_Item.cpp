/*
 * Fills one currency pack panel from a catalog item and passes its buy press to PurchasingSys.
 * InitFromController has to run first, since it binds the button and stores the item, screen and
 * popup flag that BuyPressed sends on.
 */
#include "economy/Purchasing_Item.h"

#include "economy/IAP.h"
#include "economy/PurchasingSys.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"

void Purchasing_Item::InitFromController(UI_GenericSetup* genericUI_, int index_,
                                         const svc::backend::CatalogItem& item_, CurrencyType currencyType_,
                                         bool isInPopup_) {
    genericUI = genericUI_;
    index = index_;
    item = item_;
    currencyType = currencyType_;
    isInPopup = isInPopup_;
    eng::Ref<Purchasing_Item> self(this);
    if (auto* b = buttonerBuy.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->BuyPressed();
        };
    // Every part is told to show or hide, so a panel filled again for another currency drops its
    // earlier artwork.
    for (auto& part : parts) part.Show(part.currencyType == currencyType, index);

    std::string amount = "0";
    // A pack must bundle exactly one currency. With none or several, the error is logged and the
    // panel shows "0".
    if (item.Bundle && item.Bundle->BundledVirtualCurrencies.size() == 1)
        amount = std::to_string(item.Bundle->BundledVirtualCurrencies.begin()->second);
    else
        eng::Log::Error("Purchasing_Item contains != 1 BundledVirtualCurrencies: " + item.DisplayName);
    if (auto* t = textNum.Get()) t->text = amount;
    if (auto* t = textBuyPrice.Get()) t->text = IAP::Inst()->GetLocalizedPrice(item.ItemId);
    if (auto* t = textName.Get()) t->text = item.DisplayName;

    // Hidden first, so filling the panel again with an item without sash text leaves no old sash
    // showing.
    if (auto* s = sashGO.Get()) s->SetActive(false);
    if (auto custom = GetCustomData(); custom && !custom->sash_text.empty()) {
        if (auto* s = sashGO.Get()) s->SetActive(true);
        if (auto* t = textSash.Get()) t->text = custom->sash_text;
    }
}

void Purchasing_Item::BuyPressed() { PurchasingSys::BuyFromPanel(genericUI.Get(), item, isInPopup, false); }

std::optional<CatalogItemUserData> Purchasing_Item::GetCustomData() const {
    return CatalogItemUserData::FromCustomData(item.CustomData);
}
