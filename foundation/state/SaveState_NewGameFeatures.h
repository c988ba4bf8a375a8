/*
 * Holds a list of ids that starts empty and doesn't itself reject duplicates.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/io/Json.h"

struct SaveState_NewGameFeatures {
    std::vector<std::string> viewedIDs;
    RECORD(SaveState_NewGameFeatures, viewedIDs)
};
