/*
 * Saves won event ids; adding an id twice stores it twice.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"

struct SaveState_GameEventsWon {
    std::vector<std::string> idsWon;
    RECORD(SaveState_GameEventsWon, idsWon)
};
