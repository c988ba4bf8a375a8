#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"

class GameMode_AlbumQuest : public GameModeBase {
public:
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_albumQuest_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_albumQuest_costPerBetLevelPerCard; }
};
