#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace svc::attribution {

// The attribution client's reports, on the frame-loop thread on a later frame than the call.
// Texts are as the service sends them (conversion data is JSON text, possibly empty or broken).
struct AttributionCallbacks {
    std::function<void(const std::string& conversionData)> onConversionData;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& attribution)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
    std::function<void(const std::string& link)> onOpenStoreLinkGenerated;
};

// Install attribution: who brought this install, and the revenue events that follow.
class Attribution {
public:
    virtual ~Attribution() = default;

    // The installed client; a local stand-in (LocalAttribution) unless one was installed.
    static Attribution& Current();
    static void Install(std::shared_ptr<Attribution> attribution);

    // The operator's developer key (a setting of 22 letters and digits). Never logged.
    virtual void SetDeveloperKey(const std::string& developerKey) = 0;
    // The application identifier.
    virtual void SetAppId(const std::string& appId) = 0;
    // Starts the client; its reports go to these callbacks from then on.
    virtual void Start(AttributionCallbacks callbacks) = 0;
    virtual bool IsStarted() const = 0;
    // The client's id of this install and the host it reports to.
    virtual std::string InstallId() const = 0;
    virtual std::string Host() const = 0;
    // Answers through onConversionData or onConversionDataFail (after Start).
    virtual void RequestConversionData() = 0;
    // A rich in-app event: a name and text values ("af_revenue", "af_currency", ...).
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace svc::attribution
