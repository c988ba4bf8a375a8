/*
 * Pairs an id with an amount; SaveState_IngotQuest keeps a list of these.
 */
#pragma once
#include <string>

#include "platform/io/Json.h"

struct SaveState_IngotQuestItem {
    std::string id;
    int amt = 0;
    RECORD(SaveState_IngotQuestItem, id, amt)
};
