/*
 * Sums up a mini-game visit from counts the caller has already gathered; the event itself adds
 * nothing up.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"

// "vmr_minigame_session_complete": the end of a visit to a mini-game.
class PlayFabCustomEvent_minigame_session_complete : public PlayFabCustomEvent_base {
public:
    std::string minigame_mode;
    // The counts are independent: nothing here ties wins plus losses to plays.
    int minigame_num_plays = 0;
    int minigame_num_wins = 0;
    int minigame_num_losses = 0;
    int minigame_num_items_won = 0;
    // Each name listed here becomes a dictionary key, so a new field must be added to this list to
    // reach the event's data.
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_minigame_session_complete, minigame_mode, minigame_num_plays,
                         minigame_num_wins, minigame_num_losses, minigame_num_items_won)

    PlayFabCustomEvent_minigame_session_complete(const std::string& minigame_mode_, int minigame_num_plays_,
                                                 int minigame_num_wins_, int minigame_num_losses_,
                                                 int minigame_num_items_won_)
        : PlayFabCustomEvent_base("vmr_minigame_session_complete"),
          minigame_mode(minigame_mode_),
          minigame_num_plays(minigame_num_plays_),
          minigame_num_wins(minigame_num_wins_),
          minigame_num_losses(minigame_num_losses_),
          minigame_num_items_won(minigame_num_items_won_) {}

    bool CanSendToPlayfab() const override { return false; }
};
