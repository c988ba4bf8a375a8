#pragma once
#include "platform/io/Json.h"

struct SaveState_CurrentBingoSettings {
    int numCardsIndex = 0;  // index into the global database's card layouts
    RECORD(SaveState_CurrentBingoSettings, numCardsIndex)
};
