#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"

class GameMode_IngotQuest : public GameModeBase {
public:
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_ingot_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_ingot_costPerBetLevelPerCard; }
};
