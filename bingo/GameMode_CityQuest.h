/*
 * Answers the rule questions for the city mode. Prices, wins and ball count have city fields in
 * the tuning record, while the pick-up counts come from general fields.
 */
#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_Stats.h"

class GameMode_CityQuest : public GameModeBase {
public:
    /* One picture stands for all scenes, so the index is ignored. */
    std::string GetIconFileName(int /*sceneIndex*/) override { return "GameAssets/CityIcons/city_graphic1"; }
    int GetWinValue(int winIndex, int betLevelMult) override {
        const RemoteSettingsData2& s = RemoteSettings::Settings();
        return WinValue(winIndex, betLevelMult, s.lo_CityQuest_ticketX, s.lo_CityQuest_tokenX);
    }
    CurrencyType GetStandardCurrencyType() override { return CurrencyType::CityQuestTokens; }
    void UpdateLevelOverStats(SaveState_Stats& stats) override { stats.games_city += 1; }
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_city_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_city_costPerBetLevelPerCard; }
    /* This field and the token one below also feed the forest and ingot modes, so tuning them
       changes those games too. */
    int GetNumTicketsPerCard() override { return RemoteSettings::Settings().gp_ticketsPerCard; }
    int GetNumTokensPerCard() override { return RemoteSettings::Settings().gp_tokensPerCard; }
    int GetQuestPowerupMultiplier() override { return RemoteSettings::Settings().costs_city_powerupCostMultiplier; }
    int GetNumBallsForLevel() override { return RemoteSettings::Settings().gp_numballs_cityQuest; }
};
