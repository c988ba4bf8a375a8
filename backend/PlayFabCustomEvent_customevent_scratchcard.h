/*
 * Tells a claimed card's type and whether it was premium, as passed by the caller.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_scratchcard": a scratch card claimed.
class PlayFabCustomEvent_customevent_scratchcard : public PlayFabCustomEvent_base {
public:
    bool premium = false;
    std::string type;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_customevent_scratchcard, premium, type)

    PlayFabCustomEvent_customevent_scratchcard(bool premium_, const std::string& type_)
        : PlayFabCustomEvent_base("vmr_scratchcard"),
          premium(premium_),
          type(type_) {}

    // With this off, Send returns before the dictionary is built.
    bool CanSendToPlayfab() const override { return false; }
};
