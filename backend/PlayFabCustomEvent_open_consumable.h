/*
 * Describes the opening of a consumable: its id, the ads watched and whether a rewarded ad was
 * available.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_open_consumable": a chest opened.
class PlayFabCustomEvent_open_consumable : public PlayFabCustomEvent_base {
public:
    std::string consumableID;
    int numAdsWatched = 0;
    bool rewardAdIsAvailable = false;
    // A field left out of this list would exist in the object but not in its dictionary.
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_open_consumable, consumableID, numAdsWatched, rewardAdIsAvailable)

    PlayFabCustomEvent_open_consumable(const std::string& consumableID_, int numAdsWatched_, bool rewardAdIsAvailable_)
        : PlayFabCustomEvent_base("vmr_open_consumable"),
          consumableID(consumableID_),
          numAdsWatched(numAdsWatched_),
          rewardAdIsAvailable(rewardAdIsAvailable_) {}

    bool CanSendToPlayfab() const override { return false; }
};
