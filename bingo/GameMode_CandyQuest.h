/*
 * Reads the candy mode's win per bingo and card price from the tuning record at each call.
 */
#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"

class GameMode_CandyQuest : public GameModeBase {
public:
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_candy_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_candy_costPerBetLevelPerCard; }
};
