/*
 * Receives the attribution client's answers and stores them in GameVars::appsFlyerData, where the
 * rest of the game can read them. Callbacks bundles the static handlers, and
 * AppsFlyerController::Start passes that bundle to the client. Conversion data is kept both raw
 * and parsed, and a generated store link is opened after a check of its form.
 */
#include "economy/AppsFlyerTrackerCallbacks.h"

#include "economy/AppsFlyerData.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Json.h"

void AppsFlyerTrackerCallbacks::Start() { eng::Log::Info("AppsFlyerTrackerCallbacks on Start"); }

// The handlers are static functions, so the bundle refers to no instance and needs none to exist.
svc::attribution::AttributionCallbacks AppsFlyerTrackerCallbacks::Callbacks() {
    svc::attribution::AttributionCallbacks c;
    c.onConversionData = &onConversionDataSuccess;
    c.onConversionDataFail = &onConversionDataFail;
    c.onAppOpenAttribution = &onAppOpenAttribution;
    c.onAppOpenAttributionFailure = &onAppOpenAttributionFailure;
    c.onOpenStoreLinkGenerated = &onOpenStoreLinkGenerated;
    return c;
}

void AppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData) {
    AppsFlyerData& data = GameVars::appsFlyerData;
    data.conversionDataString = conversionData;
    // An empty answer marks only the parsed record; data.status keeps its earlier value.
    if (conversionData.empty()) {
        data.conversionData.af_status = "not working";
    } else {
        // A broken answer changes nothing beyond the raw text kept above.
        AppsFlyerConversionData parsed = data.conversionData;
        // Parsing fills a copy, so a text that fails halfway can't leave the shared record half
        // changed.
        if (eng::json::FromJson(parsed, conversionData)) {
            data.conversionData = parsed;
            // An answer with an empty af_status doesn't wipe a status already known.
            if (!parsed.af_status.empty()) data.status = parsed.af_status;
        } else {
            eng::Log::Warning("AppsFlyerTrackerCallbacks:: conversion data could not be read");
        }
    }
    eng::Log::Info("AppsFlyerTrackerCallbacks:: got conversion data = " + conversionData);
}

void AppsFlyerTrackerCallbacks::onConversionDataFail(const std::string& error) {
    GameVars::appsFlyerData.conversionDataError = error;
    eng::Log::Info("AppsFlyerTrackerCallbacks:: got conversion data error = " + error);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& attributionData) {
    GameVars::appsFlyerData.onAppOpenAttribution = attributionData;
    eng::Log::Info("AppsFlyerTrackerCallbacks:: got onAppOpenAttribution  = " + attributionData);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
    // Unlike the conversion failure, this error is logged but not stored.
    eng::Log::Info("AppsFlyerTrackerCallbacks:: onAppOpenAttributionFailure = " + error);
}

bool AppsFlyerTrackerCallbacks::IsOpenableStoreLink(const std::string& link) {
    // Searching backwards from position 0 can match only at the very start, so a prefix further
    // inside the link doesn't count.
    auto startsWith = [&link](const char* prefix) { return link.rfind(prefix, 0) == 0; };
    return (startsWith("market://") || startsWith("https://")) && link.find_first_of(" \t\r\n") == std::string::npos;
}

void AppsFlyerTrackerCallbacks::onOpenStoreLinkGenerated(const std::string& link) {
    eng::Log::Info("onOpenStoreLinkGenerated:: generated store link " + link);
    if (!IsOpenableStoreLink(link)) {
        eng::Log::Warning("onOpenStoreLinkGenerated:: not a store or https address, not opened");
        return;
    }
    eng::Application::OpenURL(link);
}
