#pragma once

// First-time-user-experience steps; the value is the index of the step's flag.
enum class FTUE_step {
    LOGIN_FIRST_TIME = 0,
    POLICY = 1,
    FB_CLICKED = 2,
    FB_SUCCESS = 3,
    LOGIN_CONTINUE = 4,
    FIRST_GAME = 5,
    FIRST_GAME_COMPLETE = 6,
    FIRST_GAME_COMPLETE_CONTINUE = 7,
    BINGO_BOX = 8,
    DAILY_REWARDS = 9,
    OPENED_CONSUMABLE = 10,
    OPENED_SPINNER = 11,
    WATCHED_REWARD_AD = 12,
    PURCHASED_IAP = 13,
    PLAYED_2_GAME = 20,
    PLAYED_3_GAME = 21,
    PLAYED_4_GAME = 22,
    PLAYED_5_GAME = 23,
    PLAYED_6_GAME = 24,
    OPENED_DAY2 = 50,
    OPENED_DAY3 = 51,
    OPENED_DAY4 = 52,
    OPENED_DAY5 = 53,
    OPENED_DAY6 = 54,
    OPENED_DAY7 = 55,
    OPENED_UPTO_DAY14 = 56,
    OPENED_UPTO_DAY21 = 57,
    OPENED_UPTO_DAY28 = 58,
    OPENED_UPTO_DAY60 = 59,
    OPENED_UPTO_DAY90 = 60,
    OPENED_UPTO_DAY120 = 61,
    OPENED_UPTO_DAY240 = 62,
    OPENED_UPTO_DAY365 = 63,
    MAX_LENGTH = 64,  // the number of flags, not a step
};

// The step's name; "" for a value that names no step.
const char* ToString(FTUE_step step);
