#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"

class GameMode_ForestQuest : public GameModeBase {
public:
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_forest_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_forest_costPerBetLevelPerCard; }
};
