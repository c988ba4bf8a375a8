/*
 * Checks the rules that decide when offers are available, how catalog items are filtered and
 * sorted, and how purchases are counted. The time rules depend on server time, so the tests
 * pretend that a server time has just been downloaded and move it about a fixed midnight. The
 * other tests fill the catalog or pass in an item and read the returned list or the saved
 * statistics.
 */
#include "economy/PurchasingSys.h"

#include <gtest/gtest.h>

#include "economy/CatalogSys.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/io/DateTime.h"
#include "platform/services/backend/Records.h"
#include "tests/backend/BackendGameTest.h"

namespace {

class PurchasingSysTest : public BackendGameTest {
protected:
    // The three fields belong together: the flag makes the time count as known, and the app time
    // taken now means that no time has passed since the download.
    void SetServerNow(const eng::DateTime& now) {
        GameVars::hasDownloadedServerDateTime = true;
        GameVars::lastDownloadedServerDateTime = now;
        GameVars::appTimeWhenLastDownloaded = eng::Time::unscaledTime();
    }
    static svc::backend::CatalogItem Item(const std::string& id, uint32_t rm, const std::string& cls = "currency",
                                          std::vector<std::string> tags = {"multioffer"}) {
        svc::backend::CatalogItem item;
        item.ItemId = id;
        item.ItemClass = cls;
        item.Tags = std::move(tags);
        item.VirtualCurrencyPrices["RM"] = rm;
        return item;
    }
    // Midnight in UTC, so added hours below 24 stay within the same server day.
    const eng::DateTime day0{2026, 6, 1, 0, 0, 0, eng::DateTimeKind::Utc};
};

// The offer changes at the day boundary and not during a day: 0 and 23.99 hours agree, the next
// day differs and the day after that is as the first. The test compares with the first day's
// answer, so it does not depend on which days are the active ones.
TEST_F(PurchasingSysTest, SpecialOfferAlternatesByWholeServerDaysWithTheDefault24Hours) {
    auto activeAt = [&](int dayOffset, double hour) {
        SetServerNow(day0.AddDays(dayOffset).AddHours(hour));
        return PurchasingSys::IsSpecialOfferActive();
    };
    const bool first = activeAt(0, 0);
    EXPECT_EQ(activeAt(0, 23.99), first);
    EXPECT_NE(activeAt(1, 0), first);
    EXPECT_EQ(activeAt(2, 12), first);
}

TEST_F(PurchasingSysTest, DailyOfferOnFirstUseAndTheDayAfterOnly) {
    SetServerNow(day0.AddHours(10));
    const int today = GameVars::GetServerAbsoluteDay();
    struct Case {
        int lastDayWatched;
        bool available;
    } const cases[] = {{-1, true}, {today - 1, true}, {today, false}, {today - 2, false}};
    // -1 stands for never watched. Yesterday continues the run, today has been used up, and a gap
    // of two days gives no offer.
    for (const auto& c : cases) {
        GameVars::saveState.videoAdProgressiveReward.lastDayWatched = c.lastDayWatched;
        EXPECT_EQ(PurchasingSys::IsDailyOfferAvailable(), c.available) << c.lastDayWatched;
    }
}

TEST_F(PurchasingSysTest, FirstTimeOfferRunsForItsHoursFromTheFirstUse) {
    GameVars::saveState.progress.GetFirstUseDate();  // its first-use set-up, before the test moves the date
    GameVars::saveState.progress.firstUseDateTime.Set(day0);
    const int hours = RemoteSettings::Settings().firsttimeoffer_hours;
    ASSERT_GT(hours, 0);
    EXPECT_EQ(PurchasingSys::GetFirstTimeOfferRemainingExpiry(), day0.AddHours(hours));
    // The end is exclusive: 0.1 hours before it the offer still runs, and at the exact end it is
    // over.
    SetServerNow(day0.AddHours(hours - 0.1));
    EXPECT_TRUE(PurchasingSys::IsFirstTimeOfferActive());
    SetServerNow(day0.AddHours(hours));
    EXPECT_FALSE(PurchasingSys::IsFirstTimeOfferActive());
}

TEST_F(PurchasingSysTest, FilterKeepsClassAndTagAndSortsByPriceHighFirst) {
    CatalogSys::catalogItems = {Item("a", 99), Item("b", 499), Item("c", 199, "currency", {"coins"}),
                                Item("d", 999, "spinner"), Item("e", 299)};
    const auto list = PurchasingSys::GetFilteredCatalogItems("currency", "multioffer");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].item.ItemId, "b");
    EXPECT_EQ(list[0].index, 1);
    EXPECT_EQ(list[1].item.ItemId, "e");
    // The index is the position among the matching items before sorting. "e" is fifth in the
    // catalog, but "c" has another tag and "d" another class, so it is third of a, b, e and gets
    // 2.
    EXPECT_EQ(list[1].index, 2);
    EXPECT_EQ(list[2].item.ItemId, "a");
    EXPECT_EQ(list[2].index, 0);
    // A copy is sorted again in the other direction, which puts the cheapest item, "a" at 99, in
    // front.
    auto low = list;
    PurchasingSys::SortByPrice(low, false);
    EXPECT_EQ(low.front().item.ItemId, "a");
}

TEST_F(PurchasingSysTest, BuyStatCountsThePurchaseAndItsRealMoneyPrice) {
    auto& stats = GameVars::saveState.stats;
    // With true the purchase counts as made from a popup. It raises the popup figures in addition
    // to the overall ones, so the popup totals are a part of the overall totals.
    PurchasingSys::IncrementBuyStat(Item("b", 499), true);
    EXPECT_EQ(stats.num_purchases_made, 1);
    EXPECT_EQ(stats.total_purchase_value, 499);
    EXPECT_EQ(stats.num_purchases_made_popup, 1);
    EXPECT_EQ(stats.total_purchase_value_popup, 499);
}

}  // namespace
