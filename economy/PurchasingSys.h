#pragma once
#include <string>
#include <vector>

#include "economy/CatalogItemHolder.h"
#include "platform/io/DateTime.h"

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
};
