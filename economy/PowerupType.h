#pragma once
#include <array>
#include <string>

#include "foundation/core/KXEnum.h"

// The power-up balls a game can hold.
KX_ENUM(PowerupType, (None, -1), (SingleDaub, 0), (DoubleDaub, 100), (InstantBingo, 200), (DoubleInstantBingo, 300),
        (ExtraTokens, 400), (ExtraTickets, 500), (ExtraBalls, 600), (QuestionMark, 10000))
