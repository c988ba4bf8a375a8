#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/services/attribution/Attribution.h"

// The attribution client's reports. They only write the run's attribution state, so they are bound
// to no object and keep arriving after the start-up scene is gone.
class AppsFlyerTrackerCallbacks : public eng::Behaviour {
public:
    static constexpr const char* kName = "AppsFlyerTrackerCallbacks";

    void Start() override;

    static svc::attribution::AttributionCallbacks Callbacks();

    static void onConversionDataSuccess(const std::string& conversionData);
    static void onConversionDataFail(const std::string& error);
    static void onAppOpenAttribution(const std::string& attributionData);
    static void onAppOpenAttributionFailure(const std::string& error);
    // Opens only the store's own address or an https one; anything else is logged and ignored.
    static void onOpenStoreLinkGenerated(const std::string& link);
    static bool IsOpenableStoreLink(const std::string& link);
};
