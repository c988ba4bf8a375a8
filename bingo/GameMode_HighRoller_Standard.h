/*
 * Reads the standard high-roller mode's win per bingo and card price from the tuning record at
 * each call.
 */
#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"

class GameMode_HighRoller_Standard : public GameModeBase {
public:
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_highRoller_WinPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_highRoller_costPerBetLevelPerCard; }
};
