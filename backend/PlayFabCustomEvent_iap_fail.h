/*
 * Couples the item that could not be bought with the error text the caller gives.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_iap_fail": a failed store purchase.
class PlayFabCustomEvent_iap_fail : public PlayFabCustomEvent_base {
public:
    std::string item_unique_id;
    std::string errorMessage;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_iap_fail, item_unique_id, errorMessage)

    PlayFabCustomEvent_iap_fail(const std::string& item_unique_id_, const std::string& errorMessage_)
        : PlayFabCustomEvent_base("vmr_iap_fail"),
          item_unique_id(item_unique_id_),
          errorMessage(errorMessage_) {}

    // While this is false, Send leaves customEventCount and the backend helper untouched.
    bool CanSendToPlayfab() const override { return false; }
};
