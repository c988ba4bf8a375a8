#pragma once
#include "bingo/GameplayMode.h"

// The mode of the coming or current game, set by the screen that starts it. Never saved.
class BingoGameplaySettings {
public:
    static GameplayMode mode;
    static bool IsMode(GameplayMode m) { return mode == m; }
    static bool IsHighRollerMode() {
        return mode == GameplayMode::HighRoller_Standard || mode == GameplayMode::HighRoller_FullHouse;
    }
};
