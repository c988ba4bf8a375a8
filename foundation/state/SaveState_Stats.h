/*
 * Declares the statistics record from a single macro list, so that a counter's field, its place in
 * RECORD and its entry in the lookup table can't drift apart. The list is expanded three times:
 * here for the fields and the RECORD names, and in the source file for the table. To add a
 * counter, add a row and raise kNumCounters; resetting, summing, averaging and printing then pick
 * it up through Counters(). The payout percentages are rows as well, but they are results: call
 * UpdateBeforeSaving after the counters have changed and before the record is written.
 */
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/io/Json.h"

// The labelled counters of the statistics record, in declaration order:
// X(type, field, display label, a blank row goes before it in lists).
#define SAVESTATE_STATS_COUNTERS(X)                                                       \
    X(int, games, "Games Played", false)                                                  \
    X(int, cards, "Cards Played", false)                                                  \
    X(int, games_layout_a, "Games With Cards 1", false)                                   \
    X(int, games_layout_b, "Games With Cards 2", false)                                   \
    X(int, games_layout_c, "Games With Cards 4", false)                                   \
    X(int, games_layout_d, "Games With Cards 16", false)                                  \
    X(int, games_layout_e, "Games With Cards 20", false)                                  \
    X(int, games_layout_f, "Games With Cards 25", false)                                  \
    X(int, games_island, "Island Quest Games", true)                                      \
    X(int, games_forest, "Forest Quest Games", false)                                     \
    X(int, games_city, "City Quest Games", false)                                         \
    X(int, games_creature, "Creature Feed Games", false)                                  \
    X(int, games_album, "Album Quest Games", false)                                       \
    X(int, games_hr_standard, "High Roller Games A", false)                               \
    X(int, games_hr_fullhouse, "High Roller Games B", false)                              \
    X(int, games_candy, "Candy Quest Games", true)                                        \
    X(int, games_daily_meta, "Daily Meta Quest Games", true)                              \
    X(int, bingos_normal, "Normal Bingos", false)                                         \
    X(int, bingos_hr, "High Roller Bingos", false)                                        \
    X(int, fullhouses_hr, "High Roller Fullhouses", false)                                \
    X(int, tokens_won, "Tokens", false)                                                   \
    X(int, tickets_won, "Tickets", false)                                                 \
    X(int, gameevent_tokens_won, "Game Event Items", false)                               \
    X(int, full_houses_won, "Full Houses", false)                                         \
    X(int, diagonals_won, "Diagonal Lines", false)                                        \
    X(int, four_corners_won, "Four Corners", false)                                       \
    X(int, instant_bingos_won, "Instant Bingos", false)                                   \
    X(int, powerups_standard, "Standard Powerups", true)                                  \
    X(int, powerups_premium, "Premium Powerups", false)                                   \
    X(int, minigame_superdrop_numgames, "Superdrop Plays", false)                         \
    X(int, minigame_coinroller_numrolls, "Coin Roller Rolls", false)                      \
    X(int, minigame_ballooncannon_numgames, "Balloon Cannon Plays", false)                \
    X(int, stamp_collection_value, "Stamp Value", false)                                  \
    X(int, CO_spent_on_powerups, "Coins Spent Powerups", false)                           \
    X(int, CO_spent_on_shop, "Coins Spent Shop", false)                                   \
    X(int, CO_spent_on_boosts, "Powerup Tokens Spent Boosts", false)                      \
    X(int, PU_spent_on_powerups, "PowerupTokens Spent Powerups", false)                   \
    X(int, PU_spent_on_boosts, "Powerup Tokens Spent Boosts", false)                      \
    X(int, BT_spent_on_shop, "Bingo Tokens Spent Shop", false)                            \
    X(int, CO_won_normal, "Coins Won Normal", false)                                      \
    X(int, CO_won_hr, "Coins Won HR", false)                                              \
    X(int, BT_spent_normal, "Bingo Tokens Spent Normal", false)                           \
    X(int, BT_won_normal, "Bingo Tokens Won Normal", false)                               \
    X(int, BT_spent_hr, "Bingo Tokens Spent HR", false)                                   \
    X(int, BT_won_hr, "Bingo Tokens Won HR", false)                                       \
    X(int, HR_tokens_spent, "HR Tokens Spent", false)                                     \
    X(int, boostgames_bingo, "Games With Boost BingoBonus", true)                         \
    X(int, boostgames_ticket, "Games With Boost TicketBonus", false)                      \
    X(int, boostgames_token, "Games With Boost TokenBonus", false)                        \
    X(int, boostgames_centre, "Games With Boost CentreDaub", false)                       \
    X(int, num_different_days_played, "Num Different Days Played", true)                  \
    X(float, minutes_spent_in_game, "Minutes Spent In game", false)                       \
    X(int, CO_from_prizes, "Coins From Prizes", true)                                     \
    X(int, BT_from_prizes, "Bingo Tokens From Prizes", false)                             \
    X(int, PU_from_prizes, "Powerup Tokens From Prizes", false)                           \
    X(int, FF_from_prizes, "Funfair Tokens From Prizes", false)                           \
    X(int, HR_from_prizes, "HT Tokens From Prizes", false)                                \
    X(int, currency_CO, "Currency CO", true)                                              \
    X(int, currency_BT, "Currency BT", false)                                             \
    X(int, currency_HR, "Currency HR", false)                                             \
    X(int, currency_PU, "Currency PU", false)                                             \
    X(int, currency_FF, "Currency FF", false)                                             \
    X(int, currency_island, "Currency Island", false)                                     \
    X(int, currency_forest, "Currency Forest", false)                                     \
    X(int, currency_album, "Currency Album", false)                                       \
    X(int, currency_creature, "Currency Creature", false)                                 \
    X(int, currency_city, "Currency City", false)                                         \
    X(int, album_tokens, "Album Pieces Added", false)                                     \
    X(int, creature_tokens, "Creature Tokens Added", false)                               \
    X(int, reward_ads_watched, "Reward Ads Watched", false)                               \
    X(int, num_purchases_made, "Num Purchases Made", false)                               \
    X(int, total_purchase_value, "Total Purchase Value", false)                           \
    X(int, num_purchases_made_popup, "Num Purchases Made Popup", false)                   \
    X(int, total_purchase_value_popup, "Total Purchase Value Popup", false)               \
    X(int, purchasing_views, "Purchasing Views", false)                                   \
    X(int, challenge_starts_1, "Challenge 1 Starts", false)                               \
    X(int, challenge_wins_1, "Challenge 1 Wins", false)                                   \
    X(int, challenge_starts_2, "Challenge 2 Starts", false)                               \
    X(int, challenge_wins_2, "Challenge 2 Wins", false)                                   \
    X(int, challenge_starts_3, "Challenge 3 Starts", false)                               \
    X(int, challenge_wins_3, "Challenge 3 Wins", false)                                   \
    X(float, CO_PayoutPercent, "CO_PayoutPercent", false)                                 \
    X(float, CO_PayoutPercentWithPrizes, "CO_PayoutPercentWithPrizes", false)             \
    X(float, BT_PayoutPercent_Normal, "BT_PayoutPercent_Normal", false)                   \
    X(float, BT_PayoutPercent_Hr, "BT_PayoutPercent_Hr", false)                           \
    X(float, BT_PayoutPercent_TotalWithPrizes, "BT_PayoutPercent_TotalWithPrizes", false) \
    X(int, social_gifts_sent, "Social Gifts Sent", false)                                 \
    X(int, social_invites_clicked, "Social Invites Clicked", false)                       \
    X(int, social_voucher_posts_facebook, "Social Voucher Posts Facebook", false)         \
    X(int, social_voucher_posts_twitter, "Social Voucher Posts Twitter", false)           \
    X(int, social_vouchers_redeemed, "Social Vouchers Redeemed", false)                   \
    X(int, num_scratchers_bought, "Num Scratchers Bought", false)                         \
    X(int, num_scratchers_used, "Num Scratchers Used", false)                             \
    X(int, num_premium_scratchers_bought, "Num Premium Scratchers Bought", false)         \
    X(int, num_premium_scratchers_used, "Num Premium Scratchers Used", false)

// Turns a row into a field, for example "int games = 0;". The same 0 starts both int and float
// rows, and the label and spacer are ignored here. This macro and the next are undefined after the
// struct, while the row list stays defined because the source file expands it again.
#define SAVESTATE_STATS_DECLARE(type, field, label, spacer) type field = 0;
// The comma comes first because the expansion directly follows last_reset_time_binary in RECORD,
// which has no comma after it. The first two rows give ", games , cards". With the comma at the
// end instead, the first name would run into the one before it and the list would end in an empty
// argument.
#define SAVESTATE_STATS_NAME(type, field, label, spacer) , field

// The player's lifetime statistics, saved with the rest of the state. Not the backend statistics,
// which are separate named values.
struct SaveState_Stats {
    // This and the next three fields describe the record rather than count anything. They are
    // outside the counter table, so CalcMean and AddOtherStatsToThis leave them alone and DoReset
    // has to set them one by one.
    int versionNumber = -1;              // statistics version counted under ("DataVersioning")
    int gameBuildNumber = -1;            // build number at the last finished game
    int last_day_played = -1;            // server day number of the last finished game
    // Made by DateTime::ToBinary, so turn it back into a date with FromBinary rather than
    // comparing it with day numbers. A new record holds 0 here until DoReset runs or a saved value
    // is read.
    int64_t last_reset_time_binary = 0;  // 64-bit date value of the last reset
    // Declares one public field per row, in row order. Code can use a counter by name, as
    // CalculatePayouts does, or reach it through the table; both touch the same storage.
    SAVESTATE_STATS_COUNTERS(SAVESTATE_STATS_DECLARE)

    RECORD(SaveState_Stats, versionNumber, gameBuildNumber, last_day_played,
           last_reset_time_binary SAVESTATE_STATS_COUNTERS(SAVESTATE_STATS_NAME))

    // One labelled counter: the label the stats screen shows, and the field it reads.
    struct Counter {
        // The C++ field name as text, made from the row by the preprocessor, so renaming a field
        // changes this string too.
        const char* field;
        // ToCSVLine matches its filter against this text and also prints it, so changing a label
        // breaks filters that still use the old wording.
        const char* label;
        // True on rows that open a new group, such as "Island Quest Games". The methods of this
        // record don't read it, and ToCSVLine puts no gap in its output for it.
        bool addSpacer;
        // Points to a member of the type, not of one object, so a single table serves any number
        // of records. A row of a type other than int or float doesn't compile. If a third type is
        // added here, check the else branches in CalcMean, AddOtherStatsToThis and ToCSVLine,
        // which treat whatever isn't an int as a float.
        std::variant<int SaveState_Stats::*, float SaveState_Stats::*> member;
    };
    // Equals the number of rows in the macro list but is written by hand, so change it together
    // with the rows. The methods here go by the table's own size and don't depend on it.
    static constexpr int kNumCounters = 95;
    // The labelled counters in declaration order; every per-counter operation walks this table.
    static const std::vector<Counter>& Counters();

    // The percentages are stored like ordinary counters, so without this call the saved ones would
    // still reflect the counters as they were at the last calculation.
    void UpdateBeforeSaving() { CalculatePayouts(); }
    // Each percentage is winnings as a share of spending: 100 means the player broke even, and 200
    // tokens spent with 150 won gives 75. Where nothing was spent or nothing was won the result is
    // 0, so a 0 doesn't tell which. Only the five percentage fields are written, so calling this
    // again without other changes gives the same values.
    void CalculatePayouts();
    // 0 when either is nearly 0, else (100 / a) x b.
    static float CalcPercent(float a, float b);
    // The fields are plain numbers, so the copy shares nothing with this record. Take one before
    // CalcMean or DoReset if the totals are still needed, as both overwrite them.
    SaveState_Stats Clone() const { return *this; }
    // Every counter to 0, the header to -1 and the reset time to the server clock's now.
    void DoReset();
    // Every counter divided by n: integers truncate toward zero. Nothing changes for n = 0.
    void CalcMean(int n);
    // To average several runs, start from a zeroed record, add each run, then call CalcMean with
    // the number of runs: games of 10 and 15 add up to 25, and CalcMean(2) leaves 12. The
    // percentages are added like the rest, so after the sum they mean nothing until CalcMean
    // averages them or CalculatePayouts derives them from the summed counters.
    void AddOtherStatsToThis(const SaveState_Stats& other);
    // Returns the display labels, not the field names, in table order. Passing the result to
    // ToCSVLine as its filter selects every counter. The strings are copies that the caller owns.
    static std::vector<std::string> GetAllStatNames();
    // Tab-separated values of the counters whose label is in the filter, optionally after a line
    // of their quoted labels.
    std::string ToCSVLine(bool includeLabels, const std::vector<std::string>& filter) const;
};

#undef SAVESTATE_STATS_DECLARE
#undef SAVESTATE_STATS_NAME
