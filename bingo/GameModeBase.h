#pragma once
#include "bingo/GameplayMode.h"

// The rules of one game mode. There is one rules object per mode, kept for the run.
class GameModeBase {
public:
    virtual ~GameModeBase() = default;

    // The rules of the current mode (BingoGameplaySettings.mode), or of the given one; none (with
    // a log line) for None, Practice_Unused and values that name no mode.
    static GameModeBase* GetGameModeObject();
    static GameModeBase* GetGameModeObject(GameplayMode mode);

    // Win per bingo and price of one card, both at bet level 1.
    virtual int GetWinPerBingo() = 0;
    virtual int GetCostToPlayPerCard() = 0;
};
