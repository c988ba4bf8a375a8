#pragma once

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_login_first_time": the first login of an account.
class PlayFabCustomEvent_login_first_time : public PlayFabCustomEvent_base {
public:
    PlayFabCustomEvent_login_first_time() : PlayFabCustomEvent_base("vmr_login_first_time") {}

    bool CanSendToPlayfab() const override { return false; }
};
