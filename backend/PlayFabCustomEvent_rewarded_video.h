/*
 * Links an ad placement, given as an enum and stored by name, with extra text from the caller.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"
#include "backend/PlayFabCustomEvent_rewarded_video_identifier.h"

// "vmr_rewarded_video": a rewarded ad.
class PlayFabCustomEvent_rewarded_video : public PlayFabCustomEvent_base {
public:
    // Filled through ToString, so SCRATCHCARD is kept as that word; a value outside the enum gives
    // empty text.
    std::string adIdentifier;
    std::string customInfo;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_rewarded_video, adIdentifier, customInfo)

    PlayFabCustomEvent_rewarded_video(PlayFabCustomEvent_rewarded_video_identifier adIdentifier_,
                                      const std::string& customInfo_)
        : PlayFabCustomEvent_base("vmr_rewarded_video"),
          adIdentifier(ToString(adIdentifier_)),
          customInfo(customInfo_) {}

    bool CanSendToPlayfab() const override { return false; }
};
