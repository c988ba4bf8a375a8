/*
 * Works out when offers run, selects and sorts catalog items, builds offer panels and carries a
 * purchase through to its popups. AddMultiOffers filters the cached catalog, picks a template by
 * each item's part count and initialises the panel from it. BuyFromPanel passes an item to the
 * store, and the answer leads either to PurchaseFail or to a balance download, PurchaseSuccess and
 * the purchase count. The popups are closed by routines on CoroutineManager, which hold the screen
 * through a Ref and check it again after waiting.
 */
#include "economy/PurchasingSys.h"

#include <algorithm>

#include "backend/PlayFabHelper.h"
#include "economy/CatalogSys.h"
#include "economy/IAP.h"
#include "economy/Purchasing_Item_MultiOffer.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "platform/io/DateTime.h"
#include "platform/services/backend/Records.h"

namespace {
// RM is PlayFab's code for real money; an item without that price counts as 0.
int RealMoneyPrice(const svc::backend::CatalogItem& item) {
    const auto rm = item.VirtualCurrencyPrices.find("RM");
    return rm == item.VirtualCurrencyPrices.end() ? 0 : static_cast<int>(rm->second);
}
// The amount of the last entry of the price map in its order; 0 without prices.
int64_t SortPrice(const svc::backend::CatalogItem& item) {
    // An empty map has no last entry to read, so it is answered first. With prices CO 500 and RM
    // 499 the result is 499, because RM sorts last.
    if (item.VirtualCurrencyPrices.empty()) return 0;
    return item.VirtualCurrencyPrices.rbegin()->second;
}
}  // namespace

bool PurchasingSys::IsDailyOfferAvailable() {
    const int last = GameVars::saveState.videoAdProgressiveReward.lastDayWatched;
    return last == -1 || GameVars::GetServerAbsoluteDay() == last + 1;
}

bool PurchasingSys::IsSpecialOfferActive() {
    const int h = RemoteSettings::Settings().specialoffer_hours;
    // Also keeps a zero from reaching the division below.
    if (h <= 0) return false;
    const int64_t hours = GameVars::GetServerDateTimeNow().Ticks() / eng::TimeSpan::TicksPerHour;
    // Whole hours are cut into windows of h, and the odd-numbered windows are on. With h = 4, hour
    // 10 lies in window 2 (off) and hour 12 in window 3 (on).
    return (hours / h) % 2 == 1;
}

bool PurchasingSys::IsFirstTimeOfferActive() {
    const int64_t limit =
        static_cast<int64_t>(RemoteSettings::Settings().firsttimeoffer_hours) * eng::TimeSpan::TicksPerHour;
    // The comparison is strict: with a setting of 48 the offer is already over at exactly 48
    // hours.
    return GameVars::GetTimeSinceFirstPlay().Ticks() < limit;
}

eng::DateTime PurchasingSys::GetFirstTimeOfferRemainingExpiry() {
    const eng::DateTime first = GameVars::saveState.progress.GetFirstUseDate();
    // Same setting and conversion as IsFirstTimeOfferActive; change both together, or the shown
    // expiry and the offer's real end drift apart.
    const int64_t span =
        static_cast<int64_t>(RemoteSettings::Settings().firsttimeoffer_hours) * eng::TimeSpan::TicksPerHour;
    return first + eng::TimeSpan::FromTicks(span);
}

std::vector<CatalogItemHolder> PurchasingSys::GetFilteredCatalogItems(const std::string& itemClass,
                                                                      const std::string& tag) {
    std::vector<CatalogItemHolder> list;
    for (const auto& item : CatalogSys::catalogItems) {
        if (item.ItemClass != itemClass) continue;
        if (std::find(item.Tags.begin(), item.Tags.end(), tag) == item.Tags.end()) continue;
        // The index is given before sorting, so it counts matches in catalog order, not price
        // order. Matches priced 199 and 999 get 0 and 1, and the sorted list then starts with
        // index 1.
        list.push_back({item, static_cast<int>(list.size())});
    }
    SortByPrice(list, true);
    return list;
}

void PurchasingSys::SortByPrice(std::vector<CatalogItemHolder>& list, bool highToLow) {
    // Both comparisons are strict, as std::sort requires. Items of equal price end up in no
    // guaranteed order.
    std::sort(list.begin(), list.end(), [highToLow](const CatalogItemHolder& a, const CatalogItemHolder& b) {
        return highToLow ? SortPrice(a.item) > SortPrice(b.item) : SortPrice(a.item) < SortPrice(b.item);
    });
}

void PurchasingSys::IncrementBuyStat(const svc::backend::CatalogItem& item, bool isInPopup) {
    GameVars::IncrementNumPurchasesStatAndSavestateStat(RealMoneyPrice(item), isInPopup);
}

int PurchasingSys::CountOfferParts(const svc::backend::CatalogItem& item) {
    if (!item.Bundle) return 0;
    const auto& b = *item.Bundle;
    // One result table, two different items and one currency make 4 parts, which selects the
    // four-part template.
    return static_cast<int>(b.BundledResultTables.size() + KXUtils::CreateUniqueItemList(b.BundledItems).size() +
                            b.BundledVirtualCurrencies.size());
}

std::string PurchasingSys::MultiOfferTemplate(int parts) {
    const PrefabDB* db = PrefabDB::Get();
    if (!db) return "";
    switch (parts) {
        case 3: return db->purchaseItem_Offers_Multi3;
        case 4: return db->purchaseItem_Offers_Multi4;
        case 5: return db->purchaseItem_Offers_Multi5;
        case 6: return db->purchaseItem_Offers_Multi6;
        default:
            // A count such as 2 or 7 is logged but still gets a panel.
            eng::Log::Info("Unhandled number of items: " + std::to_string(parts));
            return db->purchaseItem_Offers_Multi3;
    }
}

void PurchasingSys::AddMultiOffers(UI_GenericSetup* genericUI, const std::string& itemClass, const std::string& tag,
                                   eng::Transform* parent, const std::string& singleItemID, bool isInPopup,
                                   std::function<void(Purchasing_Item_MultiOffer*)> addCB) {
    for (const auto& holder : GetFilteredCatalogItems(itemClass, tag)) {
        const auto& item = holder.item;
        if (!CatalogSys::IsInActiveCatalog(item.ItemId)) continue;
        // With a single item requested, a missing parent makes this skip every item, so no panel
        // is built at all.
        if (!singleItemID.empty() && (!parent || singleItemID != item.ItemId)) continue;
        const eng::Prefab prefab = PrefabDB::Resolve(MultiOfferTemplate(CountOfferParts(item)));
        eng::GameObject* go = prefab ? eng::Instantiate(prefab, parent) : nullptr;
        auto* panel = go ? go->GetComponent<Purchasing_Item_MultiOffer>() : nullptr;
        if (!panel) continue;
        panel->InitFromController(genericUI, holder.index, item, isInPopup);
        // List mode leaves the panel to addCB and goes on; single mode places it under parent
        // itself and stops at the first panel made.
        if (singleItemID.empty()) {
            if (addCB) addCB(panel);
            continue;
        }
        KXUtils::SetTransformParentAndReset(go->transform(), parent);
        return;
    }
}

void PurchasingSys::PurchaseSuccess(UI_GenericSetup* genericUI, const svc::backend::CatalogItem&,
                                    std::function<void()> cb, bool) {
    CoroutineManager::Inst()->StartCoroutine(PurchaseSuccessCR(eng::Ref<UI_GenericSetup>(genericUI), std::move(cb)));
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle across the wait.
eng::Routine PurchasingSys::PurchaseSuccessCR(eng::Ref<UI_GenericSetup> genericUI, std::function<void()> cb) {
    if (auto* ui = genericUI.Get()) ui->ShowPurchaseSuccessPopup(true);
    co_await eng::WaitForSeconds(kSuccessPopupSeconds);
    if (auto* ui = genericUI.Get()) ui->ShowPurchaseSuccessPopup(false);
    // Outside the screen check, so the caller's follow-up runs even when the screen closed during
    // the wait.
    if (cb) cb();
}

void PurchasingSys::PurchaseFail(UI_GenericSetup* genericUI, const svc::backend::CatalogItem&,
                                 const std::string& errorStr) {
    // BuyFromPanel passes null here when the screen has gone. The routine still starts, but finds
    // no screen and only waits.
    if (genericUI) genericUI->ShowPurchaseFailedPopup(true, errorStr);
    CoroutineManager::Inst()->StartCoroutine(PurchaseFailCR(eng::Ref<UI_GenericSetup>(genericUI)));
}

eng::Routine PurchasingSys::PurchaseFailCR(eng::Ref<UI_GenericSetup> genericUI) {
    co_await eng::WaitForSeconds(kFailPopupSeconds);
    if (auto* ui = genericUI.Get()) ui->ShowPurchaseFailedPopup(false, "");
}

void PurchasingSys::BuyFromPanel(UI_GenericSetup* genericUI, const svc::backend::CatalogItem& item, bool isInPopup,
                                 bool logBundle) {
    eng::Ref<UI_GenericSetup> ui(genericUI);
    // The store can answer after the panel is gone, so the callback owns a copy of the item and
    // reaches the screen only through the Ref.
    IAP::Inst()->BuyProductID(item.ItemId, [ui, item, isInPopup, logBundle](bool complete, const std::string& error) {
        if (!complete) {
            PurchaseFail(ui.Get(), item, error);
            eng::Log::Info("Buy Product Fail");
            return;
        }
        eng::Log::Info("Buy Product Success");
        if (logBundle && item.Bundle)
            for (const auto& [code, amount] : item.Bundle->BundledVirtualCurrencies)
                eng::Log::Info(code + " : " + std::to_string(amount));
        PlayFabHelper::DownloadPlayerCurrencies_Always(nullptr);
        if (ui) PurchaseSuccess(ui.Get(), item, nullptr, isInPopup);
        IncrementBuyStat(item, isInPopup);
    });
}
