#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"

class GameMode_CityQuest : public GameModeBase {
public:
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_city_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_city_costPerBetLevelPerCard; }
};
