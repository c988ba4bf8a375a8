/*
 * Maps a step to the text of its enumerator, which GameVars::LogFTUE puts into its log lines and
 * its telemetry event. A switch does the mapping and falls through to an empty string for other
 * numbers.
 */
#include "foundation/state/FTUE_step.h"

// Returns string literals, so the pointer stays valid for the whole run and the caller must not
// free it. A new enumerator needs its own case here, or it is reported with an empty name.
const char* ToString(FTUE_step step) {
    switch (step) {
        case FTUE_step::LOGIN_FIRST_TIME: return "LOGIN_FIRST_TIME";
        case FTUE_step::POLICY: return "POLICY";
        case FTUE_step::FB_CLICKED: return "FB_CLICKED";
        case FTUE_step::FB_SUCCESS: return "FB_SUCCESS";
        case FTUE_step::LOGIN_CONTINUE: return "LOGIN_CONTINUE";
        case FTUE_step::FIRST_GAME: return "FIRST_GAME";
        case FTUE_step::FIRST_GAME_COMPLETE: return "FIRST_GAME_COMPLETE";
        case FTUE_step::FIRST_GAME_COMPLETE_CONTINUE: return "FIRST_GAME_COMPLETE_CONTINUE";
        case FTUE_step::BINGO_BOX: return "BINGO_BOX";
        case FTUE_step::DAILY_REWARDS: return "DAILY_REWARDS";
        case FTUE_step::OPENED_CONSUMABLE: return "OPENED_CONSUMABLE";
        case FTUE_step::OPENED_SPINNER: return "OPENED_SPINNER";
        case FTUE_step::WATCHED_REWARD_AD: return "WATCHED_REWARD_AD";
        case FTUE_step::PURCHASED_IAP: return "PURCHASED_IAP";
        // The values jump from 13 to 20 here and from 24 to 50 below, so an array indexed by value
        // would have holes where the switch has none.
        case FTUE_step::PLAYED_2_GAME: return "PLAYED_2_GAME";
        case FTUE_step::PLAYED_3_GAME: return "PLAYED_3_GAME";
        case FTUE_step::PLAYED_4_GAME: return "PLAYED_4_GAME";
        case FTUE_step::PLAYED_5_GAME: return "PLAYED_5_GAME";
        case FTUE_step::PLAYED_6_GAME: return "PLAYED_6_GAME";
        case FTUE_step::OPENED_DAY2: return "OPENED_DAY2";
        case FTUE_step::OPENED_DAY3: return "OPENED_DAY3";
        case FTUE_step::OPENED_DAY4: return "OPENED_DAY4";
        case FTUE_step::OPENED_DAY5: return "OPENED_DAY5";
        case FTUE_step::OPENED_DAY6: return "OPENED_DAY6";
        case FTUE_step::OPENED_DAY7: return "OPENED_DAY7";
        case FTUE_step::OPENED_UPTO_DAY14: return "OPENED_UPTO_DAY14";
        case FTUE_step::OPENED_UPTO_DAY21: return "OPENED_UPTO_DAY21";
        case FTUE_step::OPENED_UPTO_DAY28: return "OPENED_UPTO_DAY28";
        case FTUE_step::OPENED_UPTO_DAY60: return "OPENED_UPTO_DAY60";
        case FTUE_step::OPENED_UPTO_DAY90: return "OPENED_UPTO_DAY90";
        case FTUE_step::OPENED_UPTO_DAY120: return "OPENED_UPTO_DAY120";
        case FTUE_step::OPENED_UPTO_DAY240: return "OPENED_UPTO_DAY240";
        case FTUE_step::OPENED_UPTO_DAY365: return "OPENED_UPTO_DAY365";
        case FTUE_step::MAX_LENGTH: return "MAX_LENGTH";
    }
    // Reached by a number that has no case, such as 14 cast to the enum. Having no default label
    // lets a compiler warn about a forgotten enumerator.
    return "";
}
