#pragma once
#include <string>

#include "platform/engine/GameObject.h"

// Starts the install-attribution client when its scene starts and sends the three revenue events:
// a store purchase, an interstitial shown and a rewarded video completed.
class AppsFlyerController : public eng::Behaviour {
public:
    // Authored fields; start reads neither.
    std::string devKey;
    std::string appleID;

    // The operator's developer key (22 letters and digits); the local stand-in takes any value.
    // Never logged.
    static std::string developerKey;
    // Fills developerKey from TOLLYMERE_ATTRIBUTION_DEV_KEY where set.
    static void ReadSettingsFromEnvironment();

    void Start() override;

    static void SendPurchaseEvent(const std::string& id, const std::string& priceString, const std::string& currency);
    static void SendIntersitialEvent();
    static void SendRewardAdCompleteEvent();
};
