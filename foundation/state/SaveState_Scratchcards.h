#pragma once
#include "platform/io/Json.h"

struct SaveState_Scratchcards {
    int currentType = 0;  // the scratch-card kind last shown
    RECORD(SaveState_Scratchcards, currentType)
};
