/*
 * Fills an offer panel from a catalog item and keeps its countdown running. InitFromController
 * stores its arguments, makes one line per marker, then hands the lines out in order through
 * NextLine, first to the bundle's currencies and then to its items. The item's custom data decides
 * on the sash and the countdown. From then on Update calls UpdateExpires, which reads showExpiry
 * and expiryDateTime, and a click on the buy button leads through BuyPressed to PurchasingSys.
 */
#include "economy/Purchasing_Item_MultiOffer.h"

#include "economy/IAP.h"
#include "economy/PurchasingSys.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/io/DateTime.h"
#include "platform/services/backend/Records.h"

void Purchasing_Item_MultiOffer::InitFromController(UI_GenericSetup* genericUI_, int index_,
                                                    const svc::backend::CatalogItem& item_, bool isInPopup_) {
    genericUI = genericUI_;
    index = index_;
    item = item_;
    isInPopup = isInPopup_;
    // The callback holds a Ref and tests it, so a click that comes after the panel is gone does
    // nothing.
    eng::Ref<Purchasing_Item_MultiOffer> self(this);
    if (auto* b = buttonerBuy.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->BuyPressed();
        };
    if (auto* t = textTitle.Get()) t->text = item.DisplayName;

    subItems.clear();
    const eng::Prefab line = eng::PrefabRegistry::Get(lineTemplate);
    for (const auto& marker : markers) {
        eng::GameObject* go = line ? eng::Instantiate(line, transform()) : nullptr;
        auto* sub = go ? go->GetComponent<Purchasing_Item_MultiOfferItem>() : nullptr;
        // A marker whose line can't be made is skipped, so subItems can be shorter than markers;
        // NextLine therefore checks against subItems.
        if (!sub) continue;
        KXUtils::SetTransformParentAndReset(go->transform(), transform());
        go->transform()->localPosition = marker;
        subItems.emplace_back(sub);
    }
    // Currencies draw lines before items: with four lines, two currencies and three items, the
    // third item gets none.
    nextItem = 0;
    if (item.Bundle) {
        for (const auto& [code, amount] : item.Bundle->BundledVirtualCurrencies) AddCurrency(code);
        for (const auto& [id, count] : KXUtils::GetUniqueItemDictionary(item.Bundle->BundledItems))
            AddInventoryItem(id, count);
    }
    if (auto* t = textBuyPrice.Get()) t->text = "BUY " + IAP::Inst()->GetLocalizedPrice(item.ItemId);

    // Hidden first, so a panel filled again for an item without sash text doesn't keep the old
    // sash.
    if (auto* s = sashGO.Get()) s->SetActive(false);
    showExpiry = false;
    if (auto custom = GetCustomData()) {
        if (!custom->sash_text.empty()) {
            if (auto* s = sashGO.Get()) s->SetActive(true);
            if (auto* t = textSash.Get()) t->text = custom->sash_text;
        }
        // The expires text only switches the countdown on; the end time comes from PurchasingSys.
        if (!custom->expires.empty()) {
            showExpiry = true;
            expiryDateTime = PurchasingSys::GetFirstTimeOfferRemainingExpiry();
        }
    }
    UpdateExpires();
}

Purchasing_Item_MultiOfferItem* Purchasing_Item_MultiOffer::NextLine() {
    // A bundle with more parts than the template has lines shows the first ones only.
    if (nextItem >= static_cast<int>(subItems.size())) return nullptr;
    return subItems[static_cast<size_t>(nextItem++)].Get();
}

void Purchasing_Item_MultiOffer::AddCurrency(const std::string& currencyCode) {
    uint32_t amount = 0;
    if (item.Bundle)
        if (auto it = item.Bundle->BundledVirtualCurrencies.find(currencyCode);
            it != item.Bundle->BundledVirtualCurrencies.end())
            amount = it->second;
    if (auto* line = NextLine()) line->InitCurrency(currencyCode, amount);
}

void Purchasing_Item_MultiOffer::AddInventoryItem(const std::string& itemId, int count) {
    if (auto* line = NextLine()) line->InitInventoryItem(itemId, count);
}

void Purchasing_Item_MultiOffer::UpdateExpires() {
    auto* element = expiresGO.Get();
    if (!element) return;
    if (element->activeSelf() != showExpiry) element->SetActive(showExpiry);
    if (!showExpiry) return;
    eng::TimeSpan left = expiryDateTime - GameVars::GetServerDateTimeNow();
    // Past the end the countdown stands at zero instead of going negative.
    if (left.Ticks() < 0) left = eng::TimeSpan::FromTicks(0);
    const std::string text = KXUtils::TimeSpan_ToString_DHMS(left);
    if (auto* t = expiresText.Get(); t && t->text != text) t->text = text;
}

std::optional<CatalogItemUserData> Purchasing_Item_MultiOffer::GetCustomData() const {
    return CatalogItemUserData::FromCustomData(item.CustomData);
}

void Purchasing_Item_MultiOffer::BuyPressed() { PurchasingSys::BuyFromPanel(genericUI.Get(), item, isInPopup, true); }
