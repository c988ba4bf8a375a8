/*
 * Runs the attribution start-up, store links, revenue events and the advertising id lookup against
 * scripted test services, and reads the results from GameVars, the service and the engine log.
 * Where the conversion answer matters, it is scripted first and StartAttribution is called
 * afterwards, which builds the scene objects and runs frames until the answer has landed in
 * GameVars::appsFlyerData. Later input, such as a store link or an app-open report, goes through
 * the same service and needs more frames before it can be checked. Revenue events are static calls
 * and are checked without scene objects or frames.
 */
#include "economy/AppsFlyerController.h"

#include <gtest/gtest.h>

#include "backend/PlayFabCustomEvent_base.h"
#include "economy/AppsFlyerData.h"
#include "economy/AppsFlyerTrackerCallbacks.h"
#include "economy/GetAdvertisingID.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Engine.h"
#include "tests/backend/BackendGameTest.h"

namespace {

using Conversion = svc::attribution::LocalAttribution::ConversionOutcome;

class AppsFlyerControllerTest : public SocialBackendGameTest {
protected:
    // The start-up scene's attribution objects, run until the conversion answer has arrived.
    void StartAttribution() {
        auto* go = eng::GameObject::Create("AppsFlyer");
        go->AddComponent<AppsFlyerTrackerCallbacks>();
        go->AddComponent<AppsFlyerController>();
        RunFrames(5);
    }
    // Hands out the global state itself, so assigning {} through it resets what the game code
    // reads.
    AppsFlyerData& Data() { return GameVars::appsFlyerData; }
};

TEST_F(AppsFlyerControllerTest, StartsWithTheDeveloperKeySettingAndTheApplicationIdentifier) {
    const std::string key = "AbCdEfGhIjKlMnOpQrStUv";
    // Set before StartAttribution, because the client must already hold a key once it has started.
    AppsFlyerController::developerKey = key;
    StartAttribution();
    auto& client = *services.attribution;
    EXPECT_TRUE(client.IsStarted());
    EXPECT_TRUE(client.HasDeveloperKey());
    EXPECT_EQ(client.AppId(), eng::Application::identifier);
    EXPECT_EQ(Data().id, client.InstallId());
    EXPECT_EQ(Data().host, client.Host());
    EXPECT_EQ(client.ConversionRequests(), 1);
    EXPECT_TRUE(eng::Log::Contains("AppsFlyerTrackerCallbacks on Start"));
    // The start-up does write to the log, but the key must not appear there.
    EXPECT_FALSE(eng::Log::Contains(key));
}

// Both status fields are preset to "Earlier", so a field nobody wrote can be told from one that
// was set. They move separately: an absent answer leaves the attribution status alone while the
// parsed af_status becomes "not working", and a malformed answer changes neither.
TEST_F(AppsFlyerControllerTest, ConversionAnswers) {
    struct Case {
        const char* name;
        Conversion outcome;
        std::string status;    // of the attribution state, which starts as "Earlier"
        std::string afStatus;  // of the parsed answer, which starts as "Earlier"
    };
    const Case cases[] = {
        {"present", Conversion::Present(R"({"af_status":"Non-organic","af_message":"m","is_first_launch":true})"),
         "Non-organic", "Non-organic"},
        {"present without a status", Conversion::Present(R"({"af_message":"m"})"), "Earlier", "Earlier"},
        {"absent", Conversion::Absent(), "Earlier", "not working"},
        {"malformed", Conversion::Malformed(), "Earlier", "Earlier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is global and outlives a pass of the loop, so the previous case has to be
        // wiped first.
        Data() = {};
        Data().status = "Earlier";
        Data().conversionData.af_status = "Earlier";
        services.attribution->ScriptConversion(c.outcome);
        StartAttribution();
        EXPECT_EQ(Data().status, c.status);
        EXPECT_EQ(Data().conversionData.af_status, c.afStatus);
        // The raw text is kept whatever the parsing makes of it, so it must match even for the
        // malformed answer.
        EXPECT_EQ(Data().conversionDataString, c.outcome.text);
        EXPECT_TRUE(eng::Log::Contains("AppsFlyerTrackerCallbacks:: got conversion data = " + c.outcome.text));
    }
    // The status goes out with every telemetry event.
    Data().status = "Non-organic";
    EXPECT_EQ(PlayFabCustomEvent_base("x").attr, "Non-organic");
}

// The conversion error arrives during StartAttribution. The app-open report is sent afterwards to
// the callbacks already running, which is why it gets frames of its own.
TEST_F(AppsFlyerControllerTest, ConversionErrorAndAppOpenAttributionAreKept) {
    services.attribution->ScriptConversion(Conversion::Error("timeout"));
    StartAttribution();
    services.attribution->ReportAppOpenAttribution("deep-link");
    RunFrames(3);
    EXPECT_EQ(Data().conversionDataError, "timeout");
    EXPECT_EQ(Data().onAppOpenAttribution, "deep-link");
    EXPECT_TRUE(eng::Log::Contains("AppsFlyerTrackerCallbacks:: got conversion data error = timeout"));
    EXPECT_TRUE(eng::Log::Contains("AppsFlyerTrackerCallbacks:: got onAppOpenAttribution  = deep-link"));
}

TEST_F(AppsFlyerControllerTest, StoreLinksOpenOnlyForTheStoreOrHttps) {
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {
        {"market://details?id=game", true},  {"https://example.org/store", true},
        {"http://example.org/store", false}, {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},    {"javascript:alert(1)", false},
        {"https://example.org/a b", false},  {"", false},
    };
    StartAttribution();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // Opens a marker first, so a refused link shows as "none" and not as the link left by the
        // previous case. After the http link, for instance, OpenedURL must still be "none".
        eng::Application::OpenURL("none");
        services.attribution->GenerateStoreLink(c.link);
        RunFrames(2);
        EXPECT_EQ(eng::Application::OpenedURL(), c.opens ? c.link : "none");
    }
}

// The first argument becomes the event name and the other two become af_revenue and af_currency.
// The amount stays text, "99", with no conversion on the way.
TEST_F(AppsFlyerControllerTest, RevenueEventsCarryTheirValues) {
    AppsFlyerController::SendPurchaseEvent("iap_purchase_currency.coins.1", "99", "USD");
    AppsFlyerController::SendRewardAdCompleteEvent();
    const auto& events = services.attribution->Events();
    // Stops the test on a wrong count, since the indexing below would otherwise read past the end.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "iap_purchase_currency.coins.1");
    EXPECT_EQ(events[0].values, (std::map<std::string, std::string>{{"af_revenue", "99"}, {"af_currency", "USD"}}));
    EXPECT_EQ(events[1].name, "reward_ad_complete");
    EXPECT_TRUE(eng::Log::Contains("AppsFlyer SendPurchaseEvent"));
}

TEST_F(AppsFlyerControllerTest, AdvertisingIdIsKeptOnlyWhenTrackingIsOn) {
    struct Case {
        const char* name;
        svc::device::AdvertisingIdAnswer answer;
        std::string kept;
    };
    const Case cases[] = {
        {"tracking on", {"ad-id-1", true, ""}, "ad-id-1"},
        {"tracking off", {"ad-id-1", false, ""}, ""},
        {"no id", {"", true, "not available"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The planted id shows that a refused answer overwrites the old one. With tracking off the
        // result must be an empty string, which differs both from "earlier" and from the "none"
        // that an unset value would give.
        GameVars::advertisingID = "earlier";
        services.device->advertisingId = c.answer;
        eng::GameObject::Create("GetAdvertisingID")->AddComponent<GetAdvertisingID>();
        RunFrames(3);
        EXPECT_EQ(GameVars::advertisingID.value_or("none"), c.kept);
    }
    // The logged line joins the id, the tracking flag and the error text. The error is empty in
    // this case, hence the space at the end.
    EXPECT_TRUE(eng::Log::Contains("advertisingId ad-id-1 False "));
}

}  // namespace
