/*
 * Declares an in-memory attribution client with extra controls around the common interface.
 * Scripted outcomes and the two report methods feed the callbacks, while the accessors show what
 * the caller sent: events, application id, number of requests and whether a key was set. Reports
 * wait in the deferred queue and use the callbacks held at that time.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/services/Deferred.h"
#include "platform/services/OutcomeScript.h"
#include "platform/services/attribution/Attribution.h"

namespace svc::attribution {

// The attribution stand-in: it records the events it is sent and answers conversion-data
// requests as scripted (by default an organic first launch).
class LocalAttribution : public Attribution {
public:
    // One answer to a conversion-data request. Absent and Malformed are ordinary replies, so their
    // text arrives through onConversionData and the receiver has to cope with it; only Error goes
    // to the failure callback, and Hold gives no answer at all.
    struct ConversionOutcome {
        enum class Kind { Reply, Error, Hold };
        Kind kind = Kind::Reply;
        std::string text;  // the reply's JSON text, or the error
        static ConversionOutcome Present(std::string json) { return {Kind::Reply, std::move(json)}; }
        static ConversionOutcome Absent() { return {Kind::Reply, ""}; }
        // The default text breaks off after a key, so a JSON parser refuses it.
        static ConversionOutcome Malformed(std::string text = "{\"af_status\": ") {
            return {Kind::Reply, std::move(text)};
        }
        static ConversionOutcome Error(std::string error) { return {Kind::Error, std::move(error)}; }
        static ConversionOutcome Hold() { return {Kind::Hold, ""}; }
    };
    // Used when the script has no outcome left for a request.
    static constexpr const char* kOrganicReply =
        R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";

    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };

    LocalAttribution();
    ~LocalAttribution() override;

    void ScriptConversion(ConversionOutcome outcome, int times = 1);
    // Reports the service would send on its own.
    void GenerateStoreLink(const std::string& link);
    // Delivers the text to onAppOpenAttribution unchanged.
    void ReportAppOpenAttribution(const std::string& attribution);

    const std::vector<Event>& Events() const { return events_; }
    int ConversionRequests() const { return conversionRequests_; }
    // Tells only whether a key was set, so the key itself is not handed out.
    bool HasDeveloperKey() const { return !developerKey_.empty(); }
    const std::string& AppId() const { return appId_; }

    void SetDeveloperKey(const std::string& developerKey) override;
    void SetAppId(const std::string& appId) override { appId_ = appId; }
    void Start(AttributionCallbacks callbacks) override;
    bool IsStarted() const override { return started_; }
    std::string InstallId() const override { return "local-install"; }
    std::string Host() const override { return "localhost"; }
    void RequestConversionData() override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

private:
    void Report(std::function<void(const AttributionCallbacks&)> report);

    std::string developerKey_, appId_;
    bool started_ = false;
    AttributionCallbacks callbacks_;
    std::vector<Event> events_;
    // Includes requests made before Start, which are counted but not answered.
    int conversionRequests_ = 0;
    OutcomeScript<ConversionOutcome> script_;
    Deferred later_;
};

}  // namespace svc::attribution
