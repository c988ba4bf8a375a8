/*
 * Keeps the error text of a failed login beside the shared fields.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_login_error": a login that failed.
class PlayFabCustomEvent_login_error : public PlayFabCustomEvent_base {
public:
    // Taken unchanged from the caller; empty text is accepted.
    std::string error;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_login_error, error)

    explicit PlayFabCustomEvent_login_error(const std::string& error_)
        : PlayFabCustomEvent_base("vmr_login_error"),
          error(error_) {}

    bool CanSendToPlayfab() const override { return false; }
};
