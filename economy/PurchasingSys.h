#pragma once
#include <functional>
#include <string>
#include <vector>

#include "economy/CatalogItemHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/io/DateTime.h"

class Purchasing_Item_MultiOffer;
class UI_GenericSetup;

// The rules every buying screen shares: when the daily, special and first-time offers are on,
// which catalog items an offer list shows and in which order, and the purchase statistics.
class PurchasingSys {
public:
    static bool IsDailyOfferAvailable();
    // On and off in alternating windows of `specialoffer_hours` hours from the start of the
    // calendar on the server clock; never with 0 hours.
    static bool IsSpecialOfferActive();
    static bool IsFirstTimeOfferActive();
    static eng::DateTime GetFirstTimeOfferRemainingExpiry();

    // Cached catalog items of exactly that class carrying the tag, highest price first.
    static std::vector<CatalogItemHolder> GetFilteredCatalogItems(const std::string& itemClass, const std::string& tag);
    static void SortByPrice(std::vector<CatalogItemHolder>& list, bool highToLow);
    static void IncrementBuyStat(const svc::backend::CatalogItem& item, bool isInPopup);

    // The offer panels of the active catalog items of that class and tag, highest price first,
    // each from the template for its number of parts. Without singleItemID each goes to addCB;
    // with one, only that item's panel is made, under parent (nothing without a parent).
    static void AddMultiOffers(UI_GenericSetup* genericUI, const std::string& itemClass, const std::string& tag,
                               eng::Transform* parent, const std::string& singleItemID, bool isInPopup,
                               std::function<void(Purchasing_Item_MultiOffer*)> addCB);
    // The template name of an offer with this many parts (the three-part one for unusual counts).
    static std::string MultiOfferTemplate(int parts);
    static int CountOfferParts(const svc::backend::CatalogItem& item);

    // The success popup for 3 seconds, then cb; the failure popup with the text for 8 seconds.
    // Their timing runs on the process-wide routine host, so it ends even when the screen goes.
    static void PurchaseSuccess(UI_GenericSetup* genericUI, const svc::backend::CatalogItem& item,
                                std::function<void()> cb, bool isInPopup);
    static void PurchaseFail(UI_GenericSetup* genericUI, const svc::backend::CatalogItem& item,
                             const std::string& errorStr);
    // Buys item through the store for a pack or offer panel. A completed purchase always downloads
    // the balances and is counted, even when its panel or screen has gone before the store
    // answered (the backend has credited it); the popups only show while genericUI exists.
    // logBundle also logs each bundled currency and its amount.
    static void BuyFromPanel(UI_GenericSetup* genericUI, const svc::backend::CatalogItem& item, bool isInPopup,
                             bool logBundle);
    static constexpr float kSuccessPopupSeconds = 3;
    static constexpr float kFailPopupSeconds = 8;

private:
    static eng::Routine PurchaseSuccessCR(eng::Ref<UI_GenericSetup> genericUI, std::function<void()> cb);
    static eng::Routine PurchaseFailCR(eng::Ref<UI_GenericSetup> genericUI);
};
