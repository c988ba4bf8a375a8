/*
 * Signals a push registration with the shared fields alone.
 */
#pragma once

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_register_push_notification": a push token registered.
class PlayFabCustomEvent_customevent_register_push_notification : public PlayFabCustomEvent_base {
public:
    // No own fields are declared, so the base's ToDictionary serves unchanged.
    PlayFabCustomEvent_customevent_register_push_notification()
        : PlayFabCustomEvent_base("vmr_register_push_notification") {}

    bool CanSendToPlayfab() const override { return false; }
};
