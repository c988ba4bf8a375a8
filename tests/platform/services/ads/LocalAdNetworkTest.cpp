/*
 * Drives the local ad network through loading, showing, banners and delayed calls, and checks
 * which events it reports and in what order. The listeners write each event as a line such as "rw
 * loaded" into one shared list, and Take hands that list over and empties it, so a check sees only
 * what came since the last one. Tests that expect ads to load call Start first. Events arrive on
 * later frames, so frames run between a call and its check.
 */
#include "platform/services/ads/LocalAdNetwork.h"

#include "tests/platform/services/ServicesFixture.h"

using namespace svc::ads;

class LocalAdNetworkTest : public ServicesTest {
protected:
    LocalAdNetwork& ads() { return *services.ads; }
    std::vector<std::string> heard;  // "unit event", in order

    // The callbacks hold `this` and write into the fixture, so they must not fire after it is
    // gone.
    AdEvents Listen() {
        AdEvents e;
        // Captures only the pointer to the text, which stays valid because each caller passes a
        // string literal.
        auto note = [this](const char* what) {
            return [this, what](const std::string& unit, const AdInfo&) { heard.push_back(unit + " " + what); };
        };
        e.onLoaded = note("loaded");
        e.onDisplayed = note("displayed");
        e.onClicked = note("clicked");
        e.onHidden = note("hidden");
        e.onRevenuePaid = note("revenue");
        e.onLoadFailed = [this](const std::string& unit, const AdError& err) {
            heard.push_back(unit + " load failed " + err.message);
        };
        e.onDisplayFailed = [this](const std::string& unit, const AdError& err, const AdInfo&) {
            heard.push_back(unit + " display failed " + err.message);
        };
        e.onRewardReceived = [this](const std::string& unit, const Reward&, const AdInfo&) {
            heard.push_back(unit + " reward");
        };
        return e;
    }
    // Sets the listeners before initialising. The done callback refers to a local flag, so it has
    // to fire within the one frame run here, and not inside Initialize.
    void Start() {
        for (auto f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) ads().SetEvents(f, Listen());
        bool initialised = false;
        ads().Initialize([&] { initialised = true; });
        EXPECT_FALSE(initialised);
        RunFrames(1);
        EXPECT_TRUE(initialised);
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

TEST_F(LocalAdNetworkTest, ARewardedVideoLoadsShowsOnceAndPays) {
    Start();
    ads().Load(AdFormat::Rewarded, "rw");
    EXPECT_FALSE(ads().IsReady(AdFormat::Rewarded, "rw"));
    RunFrames(1);
    EXPECT_TRUE(ads().IsReady(AdFormat::Rewarded, "rw"));
    // Readiness belongs to format and unit together: the same unit name isn't ready under another
    // format.
    EXPECT_FALSE(ads().IsReady(AdFormat::Interstitial, "rw"));
    ads().Show(AdFormat::Rewarded, "rw", "OPEN_CONSUMABLE");
    // Show uses up the ad at once, before any event arrives, so a second show needs a new load.
    EXPECT_FALSE(ads().IsReady(AdFormat::Rewarded, "rw"));
    RunFrames(6);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rw loaded", "rw displayed", "rw revenue", "rw reward", "rw hidden"}));
    ads().Show(AdFormat::Rewarded, "rw");
    RunFrames(2);
    EXPECT_EQ(Take(), std::vector<std::string>{"rw display failed No ad is ready"});
}

TEST_F(LocalAdNetworkTest, LoadsBeforeInitialisationFail) {
    ads().SetEvents(AdFormat::Interstitial, Listen());
    ads().Load(AdFormat::Interstitial, "in");
    RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"in load failed The ad network is not initialised"});
}

TEST_F(LocalAdNetworkTest, OutcomesAreScriptedPerUnit) {
    Start();
    // The script covers one load of this unit: "rw" loads normally beside it, and "in" loads again
    // in the cases below.
    ads().ScriptLoad("in", LocalAdNetwork::LoadOutcome::Failed(204, "No fill"));
    ads().Load(AdFormat::Interstitial, "in");
    ads().Load(AdFormat::Rewarded, "rw");
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"in load failed No fill", "rw loaded"}));

    struct Case {
        LocalAdNetwork::ShowOutcome outcome;
        AdFormat format;
        std::vector<std::string> events;
    };
    // Closing early still pays revenue but gives no reward; a failed display gives neither. A held
    // ad stays open, so even after ten frames no hidden event follows.
    const Case cases[] = {
        {LocalAdNetwork::ShowOutcome::ClosedEarly(), AdFormat::Rewarded, {"rw displayed", "rw revenue", "rw hidden"}},
        {LocalAdNetwork::ShowOutcome::DisplayFailed(-1, "broken"), AdFormat::Rewarded, {"rw display failed broken"}},
        {LocalAdNetwork::ShowOutcome::Watched(true),
         AdFormat::Interstitial,
         {"in displayed", "in revenue", "in clicked", "in hidden"}},
        {LocalAdNetwork::ShowOutcome::Hold(), AdFormat::Interstitial, {"in displayed"}},
    };
    for (const Case& c : cases) {
        const std::string unit = c.format == AdFormat::Rewarded ? "rw" : "in";
        ads().Load(c.format, unit);
        RunFrames(1);
        // Throws away the loaded event, so the comparison covers the show alone.
        Take();
        ads().ScriptShow(unit, c.outcome);
        ads().Show(c.format, unit);
        RunFrames(10);
        EXPECT_EQ(Take(), c.events);
    }
    // A failed display counts as a show, and a failed load as a load: "in" has the scripted
    // failure plus two cases, which makes 3.
    EXPECT_EQ(ads().ShowCount("rw"), 2);
    EXPECT_EQ(ads().LoadCount("in"), 3);
}

TEST_F(LocalAdNetworkTest, TheBannerKeepsItsPlaceColourAndVisibility) {
    Start();
    ads().CreateBanner("bn", BannerPosition::BottomCenter);
    ads().SetBannerBackgroundColor("bn", Color{0, 0, 0, 1});
    RunFrames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"bn loaded"});
    auto banner = ads().Banner("bn");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->position, BannerPosition::BottomCenter);
    EXPECT_EQ(banner->background, (Color{0, 0, 0, 1}));
    // Loading a banner doesn't show it; that takes ShowBanner.
    EXPECT_FALSE(banner->shown);
    ads().ShowBanner("bn");
    EXPECT_TRUE(ads().Banner("bn")->shown);
    ads().HideBanner("bn");
    EXPECT_FALSE(ads().Banner("bn")->shown);
    EXPECT_FALSE(ads().Banner("other"));
}

TEST_F(LocalAdNetworkTest, DelayedCallsWaitAndAreRecorded) {
    int calls = 0;
    ads().CallAfter(2, [&] { ++calls; });
    ads().CallAfter(4, [&] { ++calls; });
    // 2.1 s is past the first delay but short of the second; two more seconds reach 4.1.
    RunSeconds(2.1f);
    EXPECT_EQ(calls, 1);
    RunSeconds(2);
    EXPECT_EQ(calls, 2);
    // The record keeps delays whose calls have already run.
    EXPECT_EQ(ads().DelayedCalls(), (std::vector<double>{2, 4}));
}

TEST_F(LocalAdNetworkTest, TheSdkKeyIsNeverLoggedInFull) {
    const std::string key(86, 'k');
    ads().SetSdkKey(key);
    EXPECT_TRUE(ads().HasSdkKey());
    EXPECT_FALSE(eng::Log::Contains(key));
    // Not even a part may appear: the key is one repeated letter, so this catches any run of 20 of
    // its 86 characters.
    EXPECT_FALSE(eng::Log::Contains(key.substr(0, 20)));
}
