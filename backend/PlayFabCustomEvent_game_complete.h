/*
 * Gathers the figures of a finished game: the constructor fills the shared fields and the saved
 * statistics, and the game_ fields stay at their defaults until the caller sets them.
 */
#pragma once
#include <string>

#include "backend/PlayFabCustomEvent_base.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/state/SaveState_Stats.h"

// "vmr_game_complete": one game of bingo, filled in by the level over, with the saved statistics.
class PlayFabCustomEvent_game_complete : public PlayFabCustomEvent_base {
public:
    // Separate from the shared ver, which the base sets to kFormatVersion.
    int event_version = 1;
    std::string game_mode;
    int game_cards = 0;
    int game_bingos = 0;
    int game_tokens = 0;
    int game_tickets = 0;
    int game_instant_bingos = 0;
    int game_powerups_standard = 0;
    int game_powerups_premium = 0;
    int game_spend_bingotokens = 0;
    int game_spend_highroller = 0;
    int game_win_bingotokens = 0;
    float game_percent_bingotokens = 0;
    int game_numbers_missed = 0;
    // Cloned from the save state at construction, so what it holds depends on when the event is
    // built.
    SaveState_Stats stats;
    PLAYFAB_EVENT_FIELDS(PlayFabCustomEvent_game_complete, event_version, game_mode, game_cards, game_bingos,
                         game_tokens, game_tickets, game_instant_bingos, game_powerups_standard, game_powerups_premium,
                         game_spend_bingotokens, game_spend_highroller, game_win_bingotokens, game_percent_bingotokens,
                         game_numbers_missed, stats)

    PlayFabCustomEvent_game_complete()
        : PlayFabCustomEvent_base("vmr_game_complete"),
          stats(GameVars::saveState.stats.Clone()) {}

    bool CanSendToAnalytics() const override { return false; }
    // Send checks this switch alone; CanSendToAnalytics plays no part there.
    bool CanSendToPlayfab() const override { return false; }
};
