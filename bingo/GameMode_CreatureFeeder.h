#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"

class GameMode_CreatureFeeder : public GameModeBase {
public:
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_creature_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_creature_costPerBetLevelPerCard; }
};
