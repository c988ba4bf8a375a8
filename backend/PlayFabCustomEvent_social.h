/*
 * Reports a social action by the name of its enum member.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"
#include "backend/PlayFabCustomEvent_social_function.h"

// "vmr_social": a social action.
class PlayFabCustomEvent_social : public PlayFabCustomEvent_base {
public:
    // The field name is also the dictionary key, while the enum's type name never reaches the
    // data.
    std::string function;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_social, function)

    explicit PlayFabCustomEvent_social(PlayFabCustomEvent_social_function function_)
        : PlayFabCustomEvent_base("vmr_social"),
          function(ToString(function_)) {}

    bool CanSendToPlayfab() const override { return false; }
};
