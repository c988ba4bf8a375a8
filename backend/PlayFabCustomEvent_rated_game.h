/*
 * Adds the screen the rating prompt came from to the shared event fields.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_game_rated": the rate-the-app prompt answered.
class PlayFabCustomEvent_rated_game : public PlayFabCustomEvent_base {
public:
    std::string from_screen;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_rated_game, from_screen)

    explicit PlayFabCustomEvent_rated_game(const std::string& from_screen_)
        : PlayFabCustomEvent_base("vmr_game_rated"),
          from_screen(from_screen_) {}

    // False here means Send ends before the event reaches the buffer.
    bool CanSendToPlayfab() const override { return false; }
};
