/*
 * Runs AdController against a scripted local ad network and checks banners, interstitials and
 * rewarded videos through to the events, statistics and callbacks they cause. A test scripts the
 * outcome of a coming load or show, starts the ads, acts through AdController, then advances game
 * time and reads the network's counters and the attribution events. Scripts for the first loads
 * have to be in place before StartAds, because starting the handler sends those loads. The ad unit
 * ids and the SDK key are statics of MaxSDKHandler, so they too are set before the handler starts.
 */
#include "economy/AdController.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "backend/SystemConsts.h"
#include "economy/MaxSDKHandler.h"
#include "foundation/state/GameVars.h"
#include "tests/backend/BackendGameTest.h"

namespace {

using Load = svc::ads::LocalAdNetwork::LoadOutcome;
using Show = svc::ads::LocalAdNetwork::ShowOutcome;
using Placement = PlayFabCustomEvent_rewarded_video_identifier;

// One distinct id per ad format, so that scripts, show counts and load counts for one unit never
// mix with another's.
constexpr const char* kInterstitial = "00000000000000a1";
constexpr const char* kBanner = "00000000000000b2";
constexpr const char* kRewarded = "00000000000000c3";

class AdControllerTest : public SocialBackendGameTest {
protected:
    void SetUp() override {
        SocialBackendGameTest::SetUp();
        MaxSDKHandler::adUnitId_Interstitial = kInterstitial;
        MaxSDKHandler::bannerAdUnitId = kBanner;
        MaxSDKHandler::rewardedAdUnitId = kRewarded;
    }
    // Creates the handler and runs until the network is up and the first loads have answered.
    void StartAds() {
        MaxSDKHandler::Inst();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return MaxSDKHandler::Inst()->IsSetUp(); }, 10));
        RunFrames(3);
    }
    // Counts every event of that name sent so far, so a test that expects one more has to know
    // what came before.
    int EventCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : services.attribution->Events()) n += e.name == name;
        return n;
    }
    // An empty result means the callback never came within 120 seconds, which is different from an
    // answer of false; callers check has_value first.
    std::optional<bool> WatchReward(Placement placement = Placement::SCRATCHCARD) {
        std::optional<bool> got;
        AdController::ShowReward(placement, "1", [&got](bool ok) { got = ok; });
        // A closed video waits a second for a late reward before it answers "no reward".
        RunUntil([&got] { return got.has_value(); }, 120);
        return got;
    }
    svc::ads::LocalAdNetwork& Ads() { return *services.ads; }
};

TEST_F(AdControllerTest, BannerSitsAtTheBottomOnBlackAndGoesOnAndOff) {
    StartAds();
    auto banner = Ads().Banner(kBanner);
    ASSERT_TRUE(banner.has_value());
    EXPECT_EQ(banner->position, svc::ads::BannerPosition::BottomCenter);
    EXPECT_EQ(banner->background, (svc::ads::Color{0, 0, 0, 1}));
    EXPECT_FALSE(banner->shown);

    EXPECT_FALSE(AdController::ShowBanner(true, true));  // always false; isTop makes no difference
    EXPECT_TRUE(Ads().Banner(kBanner)->shown);
    EXPECT_EQ(Ads().Banner(kBanner)->position, svc::ads::BannerPosition::BottomCenter);
    EXPECT_FALSE(AdController::ShowBanner(false, false));
    EXPECT_FALSE(Ads().Banner(kBanner)->shown);
    // Shown again first, so that HideBanner has something to hide and the next check can't pass on
    // a banner that was already off.
    AdController::ShowBanner(false, true);
    AdController::HideBanner();
    EXPECT_FALSE(Ads().Banner(kBanner)->shown);
    EXPECT_TRUE(eng::Log::Contains("MAXBanner ShowBanner"));
    EXPECT_TRUE(eng::Log::Contains("MAXBanner HideBanner"));
}

TEST_F(AdControllerTest, BannerAskedForBeforeTheNetworkIsUpShowsOnceItIs) {
    // No StartAds here: the request comes before set-up has finished, and it has to be remembered
    // until then.
    EXPECT_FALSE(AdController::ShowBanner(false, true));
    RunUntil([] { return MaxSDKHandler::Inst()->IsSetUp(); }, 10);
    ASSERT_TRUE(Ads().Banner(kBanner).has_value());
    EXPECT_TRUE(Ads().Banner(kBanner)->shown);
}

TEST_F(AdControllerTest, InterstitialShowsOnlyWhenReadyAndItsEventFollowsTheDisplay) {
    // A held load never answers, so the interstitial stays not ready although the network itself
    // is up.
    Ads().ScriptLoad(kInterstitial, Load::Hold());
    StartAds();
    EXPECT_FALSE(AdController::IsInterstitialReady());
    AdController::ShowInterstitialIfReady();
    RunFrames(5);
    EXPECT_EQ(Ads().ShowCount(kInterstitial), 0);
    EXPECT_EQ(EventCount("intersitial_ad_shown"), 0);

    // The next load (after the player closes one) succeeds.
    Ads().Load(svc::ads::AdFormat::Interstitial, kInterstitial);
    RunFrames(2);
    ASSERT_TRUE(AdController::IsInterstitialReady());
    AdController::ShowInterstitialIfReady();
    RunFrames(10);
    EXPECT_EQ(Ads().ShowCount(kInterstitial), 1);
    EXPECT_EQ(EventCount("intersitial_ad_shown"), 1);
    const auto& event = services.attribution->Events().back();
    EXPECT_EQ(event.values.at("af_revenue"), "0.01");
    EXPECT_EQ(event.values.at("af_currency"), "USD");
    // Closing it loads the next one at once.
    EXPECT_TRUE(AdController::IsInterstitialReady());
}

TEST_F(AdControllerTest, InterstitialThatFailsToDisplaySendsNoEventAndLoadsAgain) {
    StartAds();
    ASSERT_TRUE(AdController::IsInterstitialReady());
    Ads().ScriptShow(kInterstitial, Show::DisplayFailed());
    // Read before the show, so the one extra load can only be the one that follows the failed
    // display.
    const int loads = Ads().LoadCount(kInterstitial);
    AdController::ShowInterstitialIfReady();
    RunFrames(5);
    EXPECT_EQ(EventCount("intersitial_ad_shown"), 0);
    EXPECT_EQ(Ads().LoadCount(kInterstitial), loads + 1);
}

TEST_F(AdControllerTest, FailedLoadsBackOffTwoToSixtyFourSecondsAndASuccessResetsTheDelay) {
    // Each failure doubles the wait up to 64. Loads go out at 0, 2, 6, 14, 30, 62 and 126 seconds
    // and all seven fail, so the 127 seconds run below end just after the seventh failure.
    Ads().ScriptLoad(kInterstitial, Load::Failed(), 7);
    // DelayedCalls is one list for all units; holding the rewarded load keeps its retries out of
    // the expected delays.
    Ads().ScriptLoad(kRewarded, Load::Hold());
    StartAds();
    RunSeconds(2 + 4 + 8 + 16 + 32 + 64 + 1);
    // The seventh load failed too; its reload waits 64 seconds as well.
    EXPECT_EQ(Ads().DelayedCalls(), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    // The eighth load is due at 126 + 64 = 190 seconds, and this brings the clock to 191.5.
    RunSeconds(64.5f);
    EXPECT_TRUE(AdController::IsInterstitialReady());
    EXPECT_EQ(MaxSDKHandler::Inst()->interstitial_retryAttempt, 0);

    Ads().ScriptShow(kInterstitial, Show::Watched());
    Ads().ScriptLoad(kInterstitial, Load::Failed());
    AdController::ShowInterstitialIfReady();
    RunFrames(10);
    // The load after the closed ad fails, and its delay is 2 again, not 64: the success in between
    // restarted the count.
    EXPECT_EQ(Ads().DelayedCalls().back(), 2);
}

TEST_F(AdControllerTest, RewardedLoadsBackOffOnTheirOwnCounter) {
    Ads().ScriptLoad(kRewarded, Load::Failed(), 2);
    StartAds();
    // Loads fail at 0 and 2 seconds, so at 2.5 both delays are queued. The third load goes out at
    // 6 and is in by 7, after the next wait.
    RunSeconds(2.5f);
    EXPECT_EQ(Ads().DelayedCalls(), (std::vector<double>{2, 4}));
    EXPECT_EQ(MaxSDKHandler::Inst()->interstitial_retryAttempt, 0);
    EXPECT_EQ(MaxSDKHandler::Inst()->rewarded_retryAttempt, 2);
    RunSeconds(4.5f);
    EXPECT_TRUE(AdController::IsRewardAvailable());
}

TEST_F(AdControllerTest, PaidRewardIsCountedOnceAndAnsweredTrue) {
    const std::string player = LogIn("ads-device");
    StartAds();
    ASSERT_TRUE(AdController::IsRewardAvailable());
    const int before = GameVars::saveState.stats.reward_ads_watched;
    auto got = WatchReward(Placement::OPEN_CONSUMABLE);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(*got);
    // Extra frames after the answer give a second count, if there were one, time to show up in the
    // checks below.
    RunFrames(10);
    EXPECT_EQ(EventCount("reward_ad_complete"), 1);
    EXPECT_EQ(services.attribution->Events().back().values.at("af_revenue"), "0.015");
    EXPECT_EQ(GameVars::saveState.stats.reward_ads_watched, before + 1);
    EXPECT_EQ(backend->Statistic(player, SystemConsts::playfabstat_num_watched_videos), 1);
    EXPECT_TRUE(eng::Log::Contains("MAXRewarded OnRewardedAdReceivedRewardEvent"));
    // The next video is loaded when the player closes this one.
    EXPECT_TRUE(AdController::IsRewardAvailable());
}

TEST_F(AdControllerTest, RewardedVideoWithoutItsRewardAnswersFalseAndCountsNothing) {
    struct Case {
        const char* name;
        Show outcome;
    };
    const Case cases[] = {
        {"display failed", Show::DisplayFailed()},
        {"closed before the reward", Show::ClosedEarly()},
    };
    StartAds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case used up its video, so the next has to be loaded before it can be
        // shown.
        ASSERT_TRUE(RunUntil([] { return AdController::IsRewardAvailable(); }, 10));
        Ads().ScriptShow(kRewarded, c.outcome);
        auto got = WatchReward();
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(*got);
    }
    EXPECT_EQ(EventCount("reward_ad_complete"), 0);
    EXPECT_EQ(GameVars::saveState.stats.reward_ads_watched, 0);
}

TEST_F(AdControllerTest, TheRewardIsPaidOnceWhicheverOrderItAndTheClosingArriveIn) {
    struct Case {
        const char* name;
        Show outcome;
        bool rewarded;
    };
    const Case cases[] = {
        {"reward, then hidden", Show::Watched(), true},
        {"hidden, then reward", Show::WatchedRewardAfterHidden(), true},
        {"hidden without a reward", Show::ClosedEarly(), false},
    };
    StartAds();
    int paid = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RunUntil([] { return AdController::IsRewardAvailable(); }, 10));
        Ads().ScriptShow(kRewarded, c.outcome);
        int answers = 0;
        // Starts as the opposite of the expected answer, so a callback that never runs can't look
        // right.
        bool answer = !c.rewarded;
        AdController::ShowReward(Placement::SCRATCHCARD, "", [&](bool ok) {
            ++answers;
            answer = ok;
        });
        // Runs past the whole grace instead of stopping at the first answer, so a second answer
        // would be counted too.
        RunSeconds(MaxSDKHandler::kRewardGraceSeconds + 0.5f);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer, c.rewarded);
        // A running total over the cases: 1, 2, then still 2 after the video without a reward.
        paid += c.rewarded;
        EXPECT_EQ(GameVars::saveState.stats.reward_ads_watched, paid);
    }
}

TEST_F(AdControllerTest, AClosedVideoWaitsItsGraceForTheRewardAndNoLonger) {
    StartAds();
    Ads().ScriptShow(kRewarded, Show::ClosedEarly());
    std::optional<bool> got;
    AdController::ShowReward(Placement::SCRATCHCARD, "", [&got](bool ok) { got = ok; });
    // The log line marks the moment of closing, from which the grace is measured; the checks then
    // fall 0.1 seconds before and after its end.
    ASSERT_TRUE(RunUntil([] { return eng::Log::Contains("MAXRewarded OnRewardedAdHiddenEvent"); }, 30));
    RunSeconds(MaxSDKHandler::kRewardGraceSeconds - 0.1f);
    EXPECT_FALSE(got.has_value()) << "a reward may still follow the closing";
    RunSeconds(0.2f);
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(*got);
}

TEST_F(AdControllerTest, RewardedAskedForBeforeTheNetworkIsUpAnswersFalse) {
    auto got = WatchReward();
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(*got);
}

TEST_F(AdControllerTest, ASecondRewardedRequestTellsTheFirstItGotNothing) {
    StartAds();
    // Keeps the first video on screen, so its callback is still waiting when the second request
    // arrives.
    Ads().ScriptShow(kRewarded, Show::Hold());
    std::optional<bool> first, second;
    AdController::ShowReward(Placement::SCRATCHCARD, "", [&first](bool ok) { first = ok; });
    RunFrames(3);
    AdController::ShowReward(Placement::CHANGE_INGOT_QUEST, "", [&second](bool ok) { second = ok; });
    // No frame runs between the second request and this check, so the first caller has to be
    // answered inside that call.
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(*first);
    RunUntil([&second] { return second.has_value(); }, 10);
    ASSERT_TRUE(second.has_value());  // nothing is loaded while the first is on screen
    EXPECT_FALSE(*second);
}

TEST_F(AdControllerTest, SdkKeyIsPassedToTheNetworkAndNeverLogged) {
    const std::string key(86, 'k');
    MaxSDKHandler::defaultSdkKey = key;
    StartAds();
    // The key is static and would carry over into later tests; the network already has it by now.
    MaxSDKHandler::defaultSdkKey.clear();
    EXPECT_TRUE(Ads().HasSdkKey());
    // Looking for the first 20 characters also catches a key that was logged cut short.
    EXPECT_FALSE(eng::Log::Contains(key.substr(0, 20)));
}

}  // namespace
