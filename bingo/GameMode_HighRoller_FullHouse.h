#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"

class GameMode_HighRoller_FullHouse : public GameModeBase {
public:
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_highRollerFullHouse_WinPerFullHouse; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_highRollerFullHouse_costPerBetLevelPerCard; }
};
