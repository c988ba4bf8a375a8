/*
 * Sets up the attribution client and forwards revenue events to it. ReadSettingsFromEnvironment
 * has to run before Start, because Start hands developerKey to the client as it is at that moment.
 * Start then copies the client's install id and host into GameVars, and later answers arrive
 * through AppsFlyerTrackerCallbacks.
 */
#include "economy/AppsFlyerController.h"

#include <cstdlib>

#include "economy/AppsFlyerTrackerCallbacks.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/attribution/Attribution.h"

namespace sat = svc::attribution;

std::string AppsFlyerController::developerKey;

namespace {
// Must stay below the definition of developerKey: statics in one source file are initialised from
// top to bottom.
const ResetRegistry::Keep kept{"AppsFlyerController", AppsFlyerController::developerKey};
}  // namespace

void AppsFlyerController::ReadSettingsFromEnvironment() {
    // An unset or empty variable leaves the present key untouched.
    if (const char* key = std::getenv("TOLLYMERE_ATTRIBUTION_DEV_KEY"); key && *key) developerKey = key;
}

void AppsFlyerController::Start() {
    auto& client = sat::Attribution::Current();
    client.SetDeveloperKey(developerKey);
    client.SetAppId(eng::Application::identifier);
    client.Start(AppsFlyerTrackerCallbacks::Callbacks());
    GameVars::appsFlyerData.id = client.InstallId();
    GameVars::appsFlyerData.host = client.Host();
    // Asked for last, once the callbacks that receive the answer have been handed over.
    client.RequestConversionData();
}

void AppsFlyerController::SendPurchaseEvent(const std::string& id, const std::string& priceString,
                                            const std::string& currency) {
    eng::Log::Info("AppsFlyer SendPurchaseEvent");
    // The price goes out as the text the caller gave, with no parsing or conversion.
    sat::Attribution::Current().SendEvent(id, {{"af_revenue", priceString}, {"af_currency", currency}});
}

void AppsFlyerController::SendIntersitialEvent() {
    eng::Log::Info("AppsFlyer SendIntersitialEvent");
    sat::Attribution::Current().SendEvent("intersitial_ad_shown", {{"af_revenue", "0.01"}, {"af_currency", "USD"}});
}

void AppsFlyerController::SendRewardAdCompleteEvent() {
    eng::Log::Info("AppsFlyer SendRewardAdCompleteEvent");
    // A fixed amount per completed video, whatever the ad was; AdController sends it only after a
    // successful view.
    sat::Attribution::Current().SendEvent("reward_ad_complete", {{"af_revenue", "0.015"}, {"af_currency", "USD"}});
}
