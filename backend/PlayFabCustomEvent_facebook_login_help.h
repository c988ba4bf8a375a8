/*
 * Keeps the name and id of a player who wanted linking help, next to the shared fields.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_facebook_login_help": the social-link help asked for.
class PlayFabCustomEvent_facebook_login_help : public PlayFabCustomEvent_base {
public:
    std::string user_name;
    // Has its own key, so it stands beside the shared pfID rather than replacing it.
    std::string user_playfab_id;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_facebook_login_help, user_name, user_playfab_id)

    PlayFabCustomEvent_facebook_login_help(const std::string& user_name_, const std::string& user_playfab_id_)
        : PlayFabCustomEvent_base("vmr_facebook_login_help"),
          user_name(user_name_),
          user_playfab_id(user_playfab_id_) {}

    bool CanSendToPlayfab() const override { return false; }
};
