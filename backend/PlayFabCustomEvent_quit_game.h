/*
 * Wraps a caller's note about a pause or quit in an event.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_quit_game": an application pause or quit.
class PlayFabCustomEvent_quit_game : public PlayFabCustomEvent_base {
public:
    // Free text; it is stored without being checked or changed.
    std::string info;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_quit_game, info)

    explicit PlayFabCustomEvent_quit_game(const std::string& info_)
        : PlayFabCustomEvent_base("vmr_quit_game"),
          info(info_) {}

    bool CanSendToPlayfab() const override { return false; }
};
