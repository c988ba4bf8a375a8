/*
 * Checks what the local attribution client reports back and that it records the events it is sent.
 * Start registers four callbacks that each append a tagged line to one list, so a line such as
 * "fail:timeout" shows both which callback fired and with what text. Answers come on a later frame
 * than the request, and a test scripts an outcome before it asks.
 */
#include "platform/services/attribution/LocalAttribution.h"

#include "tests/platform/services/ServicesFixture.h"

using namespace svc::attribution;

class LocalAttributionTest : public ServicesTest {
protected:
    LocalAttribution& attribution() { return *services.attribution; }
    std::vector<std::string> heard;

    void Start() {
        AttributionCallbacks c;
        c.onConversionData = [this](const std::string& t) { heard.push_back("data:" + t); };
        c.onConversionDataFail = [this](const std::string& t) { heard.push_back("fail:" + t); };
        c.onAppOpenAttribution = [this](const std::string& t) { heard.push_back("open:" + t); };
        c.onOpenStoreLinkGenerated = [this](const std::string& t) { heard.push_back("link:" + t); };
        attribution().Start(c);
    }
};

TEST_F(LocalAttributionTest, ConversionDataIsPresentAbsentMalformedOrFails) {
    attribution().RequestConversionData();
    RunFrames(2);
    EXPECT_TRUE(heard.empty()) << "nothing before the client starts";
    Start();

    struct Case {
        std::optional<LocalAttribution::ConversionOutcome> outcome;
        std::string heard;
    };
    // Without a script the reply is the organic one. Absent data still arrives through the success
    // callback, as an empty text, and malformed data is passed on as it stands; only an error
    // takes the failure callback.
    const Case cases[] = {
        {std::nullopt, std::string("data:") + LocalAttribution::kOrganicReply},
        {LocalAttribution::ConversionOutcome::Present(R"({"af_status":"Non-organic"})"),
         R"(data:{"af_status":"Non-organic"})"},
        {LocalAttribution::ConversionOutcome::Absent(), "data:"},
        {LocalAttribution::ConversionOutcome::Malformed("{oops"), "data:{oops"},
        {LocalAttribution::ConversionOutcome::Error("timeout"), "fail:timeout"},
    };
    for (const Case& c : cases) {
        heard.clear();
        if (c.outcome) attribution().ScriptConversion(*c.outcome);
        attribution().RequestConversionData();
        EXPECT_TRUE(heard.empty()) << "answered inside the call";
        RunFrames(1);
        EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    }
    heard.clear();
    attribution().ScriptConversion(LocalAttribution::ConversionOutcome::Hold());
    attribution().RequestConversionData();
    RunFrames(10);
    EXPECT_TRUE(heard.empty());
    // Requests count whether or not an answer comes: one before the start, five cases and the held
    // one.
    EXPECT_EQ(attribution().ConversionRequests(), 7);
}

TEST_F(LocalAttributionTest, EventsAreRecordedAndServiceReportsArrive) {
    attribution().SetDeveloperKey("abcdefghijklmnopqrstuv");
    attribution().SetAppId("com.tollymere.bingo");
    Start();
    attribution().SendEvent("iap_purchase_currency.coins.1", {{"af_revenue", "99"}, {"af_currency", "USD"}});
    ASSERT_EQ(attribution().Events().size(), 1u);
    EXPECT_EQ(attribution().Events()[0].name, "iap_purchase_currency.coins.1");
    EXPECT_EQ(attribution().Events()[0].values.at("af_revenue"), "99");
    EXPECT_EQ(attribution().AppId(), "com.tollymere.bingo");
    // The developer key set above must stay out of the log.
    EXPECT_FALSE(eng::Log::Contains("abcdefghijklmnopqrstuv"));

    attribution().GenerateStoreLink("javascript:alert(1)");
    attribution().ReportAppOpenAttribution("{}");
    RunFrames(1);
    // Both texts reach their callbacks unchanged, in the order of the calls.
    EXPECT_EQ(heard, (std::vector<std::string>{"link:javascript:alert(1)", "open:{}"}));
}
