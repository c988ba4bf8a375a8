/*
 * A telemetry event that carries a single button id, copied in at construction and named in the
 * field list, and that answers false when asked whether PlayFab may get it.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_special_button_pressed": a standard button that asks for an event.
class PlayFabCustomEvent_special_button_pressed : public PlayFabCustomEvent_base {
public:
    std::string button_id;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_special_button_pressed, button_id)

    explicit PlayFabCustomEvent_special_button_pressed(const std::string& button_id_)
        : PlayFabCustomEvent_base("vmr_special_button_pressed"),
          button_id(button_id_) {}

    bool CanSendToPlayfab() const override { return false; }
};
