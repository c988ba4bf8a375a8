/*
 * Records who asked for help and why, as three texts taken from the caller next to the shared
 * fields.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_ask_for_help": a copy-details button pressed.
class PlayFabCustomEvent_ask_for_help : public PlayFabCustomEvent_base {
public:
    std::string user_name;
    // The caller's value; the shared pfID is filled separately from the logged-in player's id.
    std::string user_playfab_id;
    std::string reason;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_ask_for_help, user_name, user_playfab_id, reason)

    PlayFabCustomEvent_ask_for_help(const std::string& user_name_, const std::string& user_playfab_id_,
                                    const std::string& reason_)
        : PlayFabCustomEvent_base("vmr_ask_for_help"),
          user_name(user_name_),
          user_playfab_id(user_playfab_id_),
          reason(reason_) {}

    bool CanSendToPlayfab() const override { return false; }
};
