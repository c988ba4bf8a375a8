/*
 * Answers the rule questions for the ingot mode, which has neither a quest map nor a picture. Its
 * first prize line pays power-up tokens, and its amounts come from the tuning record at the call.
 */
#pragma once
#include "bingo/GameModeBase.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_Stats.h"

class GameMode_IngotQuest : public GameModeBase {
public:
    // The ingot quest has no quest map; it answers none without a log line.
    StandardQuestDB* GetStandardQuestDB() override { return nullptr; }
    std::string GetIconFileName(int /*sceneIndex*/) override { return ""; }
    int GetWinValue(int winIndex, int betLevelMult) override {
        const RemoteSettingsData2& s = RemoteSettings::Settings();
        return WinValue(winIndex, betLevelMult, s.lo_ingotQuest_ticketX, s.lo_ingotQuest_tokenX);
    }
    // GiveOutWins adds this currency straight to the balance, so tickets won here turn into
    // power-up tokens.
    CurrencyType GetStandardCurrencyType() override { return CurrencyType::Powerups; }
    bool CanAddGameEventPickups() override { return false; }
    // Ingot games are counted in games_daily_meta; look there for this mode's total.
    void UpdateLevelOverStats(SaveState_Stats& stats) override { stats.games_daily_meta += 1; }
    int GetWinPerBingo() override { return RemoteSettings::Settings().costs_ingot_winPerBingo; }
    int GetCostToPlayPerCard() override { return RemoteSettings::Settings().costs_ingot_costPerBetLevelPerCard; }
    // Both pick-up counts are general fields, shared with the city and forest modes.
    int GetNumTicketsPerCard() override { return RemoteSettings::Settings().gp_ticketsPerCard; }
    int GetNumTokensPerCard() override { return RemoteSettings::Settings().gp_tokensPerCard; }
    int GetQuestPowerupMultiplier() override { return RemoteSettings::Settings().costs_ingot_powerupCostMultiplier; }
    int GetNumBallsForLevel() override { return RemoteSettings::Settings().gp_numballs_ingotQuest; }
};
