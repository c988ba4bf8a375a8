/*
 * Pairs the two account ids of a move, given by the caller at construction, with the shared event
 * fields.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_account_transferred": an account move.
class PlayFabCustomEvent_account_transferred : public PlayFabCustomEvent_base {
public:
    std::string from_account_id;
    std::string to_account_id;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_account_transferred, from_account_id, to_account_id)

    PlayFabCustomEvent_account_transferred(const std::string& from_account_id_, const std::string& to_account_id_)
        : PlayFabCustomEvent_base("vmr_account_transferred"),
          from_account_id(from_account_id_),
          to_account_id(to_account_id_) {}

    // Send stops at this switch, though ToDictionary still yields both ids.
    bool CanSendToPlayfab() const override { return false; }
};
