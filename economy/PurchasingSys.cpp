#include "economy/PurchasingSys.h"

#include <algorithm>

#include "economy/CatalogSys.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"

namespace {
int RealMoneyPrice(const svc::backend::CatalogItem& item) {
    const auto rm = item.VirtualCurrencyPrices.find("RM");
    return rm == item.VirtualCurrencyPrices.end() ? 0 : static_cast<int>(rm->second);
}
// The amount of the last entry of the price map in its order; 0 without prices.
int64_t SortPrice(const svc::backend::CatalogItem& item) {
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
    if (h <= 0) return false;
    const int64_t hours = GameVars::GetServerDateTimeNow().Ticks() / eng::TimeSpan::TicksPerHour;
    return (hours / h) % 2 == 1;
}

bool PurchasingSys::IsFirstTimeOfferActive() {
    const int64_t limit = static_cast<int64_t>(RemoteSettings::Settings().firsttimeoffer_hours) * eng::TimeSpan::TicksPerHour;
    return GameVars::GetTimeSinceFirstPlay().Ticks() < limit;
}

eng::DateTime PurchasingSys::GetFirstTimeOfferRemainingExpiry() {
    const eng::DateTime first = GameVars::saveState.progress.GetFirstUseDate();
    const int64_t span = static_cast<int64_t>(RemoteSettings::Settings().firsttimeoffer_hours) * eng::TimeSpan::TicksPerHour;
    return first + eng::TimeSpan::FromTicks(span);
}

std::vector<CatalogItemHolder> PurchasingSys::GetFilteredCatalogItems(const std::string& itemClass,
                                                                      const std::string& tag) {
    std::vector<CatalogItemHolder> list;
    for (const auto& item : CatalogSys::catalogItems) {
        if (item.ItemClass != itemClass) continue;
        if (std::find(item.Tags.begin(), item.Tags.end(), tag) == item.Tags.end()) continue;
        list.push_back({item, static_cast<int>(list.size())});
    }
    SortByPrice(list, true);
    return list;
}

void PurchasingSys::SortByPrice(std::vector<CatalogItemHolder>& list, bool highToLow) {
    std::sort(list.begin(), list.end(), [highToLow](const CatalogItemHolder& a, const CatalogItemHolder& b) {
        return highToLow ? SortPrice(a.item) > SortPrice(b.item) : SortPrice(a.item) < SortPrice(b.item);
    });
}

void PurchasingSys::IncrementBuyStat(const svc::backend::CatalogItem& item, bool isInPopup) {
    GameVars::IncrementNumPurchasesStatAndSavestateStat(RealMoneyPrice(item), isInPopup);
}
